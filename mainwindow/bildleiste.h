#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <random>

class QAction;
class QLabel;

namespace vetlon {

class TC_FORM_Haupt;

// The picture extensions, in the order the random choice searches them.
const QStringList& bildendungen();
// The file dialog's filter for pictures.
QString bildfilter();

// Appends to FileList the full name of every file in RootFolder whose name ends in one of the
// strings of Maske (case-insensitive), subfolders first and depth first when Recurse is set.
// The list is neither sorted nor cleared of duplicates. Symbolic links to folders are not
// followed, so a link loop cannot make the search endless.
void FindAllFiles(QStringList& FileList, const QString& RootFolder, const QStringList& Maske, bool Recurse);

// Loads a picture file into an image; false when it is no readable picture, with the reason
// in `fehler` when one is given.
bool bildLaden(QLabel* bild, const QString& datei, QString* fehler = nullptr);

// The folder part of a picture setting, with a trailing slash ("" when there is none).
QString ordnerteil(const QString& pfad);
bool istOrdner(const QString& pfad);

// The commands of the main window's picture bar and the random-picture choice the editor uses too.
class Bildleiste : public QObject {
    Q_OBJECT
public:
    explicit Bildleiste(TC_FORM_Haupt& haupt);

    // The dialogs and the outside world; tests replace them.
    // File choice: start folder and proposed name in, chosen file out; empty for Cancel.
    std::function<QString(const QString& ordner, const QString& name)> dateiWaehlen;
    // Asks for a picture, starting at `bisher` (or the pictures folder), until one loads into
    // `bild` or the user gives up; the chosen file, or nothing.
    QString bildWaehlen(QLabel* bild, const QString& bisher);
    // Folder choice, starting at and returning into `ordner`; false for Cancel.
    std::function<bool(QString& ordner)> ordnerWaehlen;
    // The picture-search page; false for Cancel.
    std::function<bool(QString& adresse)> adresseWaehlen;
    // Opens a web address in the user's browser.
    std::function<void(const QUrl& adresse)> adresseOeffnen;
    // The user's pictures folder.
    std::function<QString()> bilderordner;
    std::mt19937 zufall;

    QString V_ST_Zufallsbild;

    void C_MItem_BildleisteClick(QObject* Sender);
    void C_MItem_Bild_streckenClick(QObject* Sender);
    void C_MItem_Bild_auswaehlenClick(QObject* Sender);
    void C_MItem_StandardbildClick(QObject* Sender);
    void C_MItem_ZufallsbildClick(QObject* Sender);
    void C_MItem_Ordner_ZufallsbildClick(QObject* Sender);
    void C_MItem_Bildordner_gemeinsamClick(QObject* Sender);
    void C_MItem_Bild_suchenClick(QObject* Sender);
    void C_Bild_BildleisteMouseDown();

    // A random picture from V_ST_ordner and its subfolders into C_Bild_bildleiste_x; the main
    // window's bar or the editor's, whose settings are written accordingly.
    void P_Zufallsbild(QString& V_ST_ordner, QString& V_ST_bildpfad, QLabel* C_Bild_bildleiste_x);

    // What settings application does for the bar: a random picture when random pictures are on
    // and the bar is shown.
    void einstellungenAngewendet();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    bool bildleisteSichtbar() const;
    void anzeigeSchreiben();
    void schreibenOderZeigen();
    void standardbildZeigen(QLabel* bild);
    QString ordnerBox(const QString& anfang, const QString& mitte) const;

    TC_FORM_Haupt& m_haupt;
    QObject* m_bild = nullptr;  // the image whose mouse presses are watched
};

} // namespace vetlon
