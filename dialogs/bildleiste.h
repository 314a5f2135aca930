#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace vetlon {

class Desktop;
class Einstellungsspeicher;
class Meldungen;
class Uhr;

// The picture bar's height while it is shown, in both windows.
constexpr int kBildleistenHoehe = 100;

// The picture extensions, in the order the random choice searches them.
const QStringList& bildendungen();
// The file dialog's filter for pictures.
QString bildfilter();

// Appends to FileList the full name of every file in RootFolder whose name ends in one of the
// strings of Maske (case-insensitive), subfolders first and depth first when Recurse is set.
// The list is neither sorted nor cleared of duplicates. Symbolic links to folders are not
// followed, so a link loop cannot make the search endless; only regular files are listed (a link
// counts as what it leads to), as a named pipe or a device under a picture's name would block
// the program when it is read.
void FindAllFiles(QStringList& FileList, const QString& RootFolder, const QStringList& Maske, bool Recurse);

// Loads a picture file into an image; false when it is no readable picture (or no regular file,
// see dateiLesen), with the reason in `fehler` when one is given.
bool bildLaden(QLabel* bild, const QString& datei, QString* fehler = nullptr);

// The folder part of a picture setting, with a trailing slash ("" when there is none).
QString ordnerteil(const QString& pfad);
bool istOrdner(const QString& pfad);

// The items of a picture bar's commands: those of the View menu, and the same again in the
// bar's popup menu.
struct Bildleistenpunkte {
    QAction *bildleiste = nullptr, *strecken = nullptr, *auswaehlen = nullptr, *standardbild = nullptr,
            *zufallsbild = nullptr, *ordnerZufallsbild = nullptr, *ordnerGemeinsam = nullptr, *suchen = nullptr;
};

// What the bar drives in the window that carries it.
struct Bildleistenteile {
    QLabel* bild = nullptr;          // the bar
    QLabel* standardbild = nullptr;  // holds the default picture
    QMenu* popup = nullptr;
    Bildleistenpunkte menue, popupPunkte;
};

// The commands of the main window's picture bar and the random-picture choice the editor uses too.
class Bildleiste : public QObject {
    Q_OBJECT
public:
    // `fenster` owns the dialogs; the settings store holds the bar's options.
    Bildleiste(QWidget& fenster, const Bildleistenteile& teile, Einstellungsspeicher& einstellungen, const Uhr& uhr,
               Desktop& desktop);

    // Asks over the window that holds `bild` for a picture, starting at `bisher` (or the pictures
    // folder), until one loads into `bild` or the user gives up; the chosen file, or nothing.
    QString bildWaehlen(QLabel* bild, const QString& bisher);
    // Folder choice over `eltern`, starting at and returning into `ordner`; false for Cancel.
    bool ordnerWaehlen(QWidget* eltern, QString& ordner);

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
    // The bar's height and stretching as its items say: for its commands and after the settings
    // were read.
    void anwenden();

    // A random picture from V_ST_ordner and its subfolders into C_Bild_bildleiste_x; the main
    // window's bar or the editor's, whose settings are written accordingly.
    void P_Zufallsbild(QString& V_ST_ordner, QString& V_ST_bildpfad, QLabel* C_Bild_bildleiste_x);

    // What settings application does for the bar: a random picture when random pictures are on
    // and the bar is shown.
    void einstellungenAngewendet();

signals:
    // The bar was shown or hidden: the window lays itself out anew.
    void hoeheGeaendert();
    // A press on the bar.
    void angeklickt();
    // The editor's picture options were changed while an editor is open.
    void editorbildGeaendert();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    bool bildleisteSichtbar() const;
    void anzeigeSchreiben();
    void schreibenOderZeigen();
    void standardbildZeigen(QLabel* bild);
    QString ordnerBox(const QString& anfang, const QString& mitte) const;

    QWidget& m_fenster;
    Bildleistenteile m_teile;
    Einstellungsspeicher& m_einstellungen;
    Meldungen& m_meldungen;
    const Uhr& m_uhr;
    Desktop& m_desktop;
};

} // namespace vetlon
