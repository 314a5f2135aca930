#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "dialogs/internetadresse.h"

class QAction;

namespace vetlon {

class TC_FORM_Haupt;
struct Skin;

// The maker's addresses.
extern const QString kHomepage;      // the home page
extern const QString kKontaktEMail;  // the contact address

// Opens a web or mail address with the desktop: only http, https, ftp and mailto addresses,
// "www." gets "http://"; a local path or a command is never opened. False when refused or failed.
bool adresseOeffnen(const QString& adresse, const std::function<bool(const QUrl&)>& oeffner);

// A font choice: the font and its colour ($BBGGRR or a system colour).
struct Schriftwahl {
    QFont schrift;
    int farbe = 0;
};

// The captions of the font and colour dialogs the main window and the editor share: they
// name the check list while an editor shows it, else the editor while one exists, else Vetlon.
QString schriftdialogTitel();
QString farbdialogTitel();

// The display options, skins, Extras options, URL, help and about commands of the main window.
// The dialogs are functions, so tests answer them without a modal loop.
class Extrasteuerung : public QObject {
    Q_OBJECT
public:
    explicit Extrasteuerung(TC_FORM_Haupt& haupt);

    // nullopt for Cancel.
    std::function<std::optional<Schriftwahl>(const Schriftwahl& start, const QString& titel)> schriftdialog;
    // The custom colours in their stored form ("ColorA=B0FFFF"); the dialog may change them.
    std::function<std::optional<int>(int start, QStringList& benutzerfarben, const QString& titel)> farbdialog;
    // Minimum age for the deletion at start, 1 to 9999 days; false on Cancel.
    std::function<bool(int& tage)> fristEingabe;
    // Opens a URL with the desktop's viewer; false when that failed.
    std::function<bool(const QUrl&)> urlOeffnen;
    // Shows the about box modally (tests look at it and close it).
    std::function<void(class TC_FORM_Info&)> infoZeigen;

    // ---- Format menu
    void C_MItem_SchriftClick(QObject* Sender);
    void C_Menu_Hintergrund_persoenlichClick(QObject* Sender);
    void C_MItem_Hintergrund_WindowsClick(QObject* Sender);
    void skinClick(QObject* Sender);
    void skinAnwenden(const Skin& skin);
    void C_MItem_DialogfensterClick(QObject* Sender);
    void C_MItem_EditorWieVetlonClick(QObject* Sender);
    // ---- Extras menu
    void C_MItem_MindestgroesseClick(QObject* Sender);
    void C_MItem_ExtrasClick(QObject* Sender);
    void C_MItem_LoeschenStartClick(QObject* Sender);
    void C_MItem_LoeschenFristClick(QObject* Sender);
    void C_MItem_URLClick(QObject* Sender);
    // ---- Help menu
    void C_MItem_VetlonHilfeClick(QObject* Sender);
    void C_MItem_VetlonHompageClick(QObject* Sender);
    void C_MItem_InfoClick(QObject* Sender);

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void verbinden();
    // A check item's own tick is the handler's business, so the tick Qt set on the click is undone first.
    void klick(QAction* a, void (Extrasteuerung::*handler)(QObject*));
    void texteNeuAusgeben();

    TC_FORM_Haupt& m_haupt;
};

} // namespace vetlon
