#pragma once
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include "dialogs/internetadresse.h"

class QAction;

namespace vetlon {

class TC_FORM_Haupt;
struct Skin;

// The maker's addresses.
extern const QString kHomepage;      // the home page
extern const QString kKontaktEMail;  // the contact address

// The captions of the font and colour dialogs the main window and the editor share: they
// name the check list while an editor shows it, else the editor while one exists, else Vetlon.
QString schriftdialogTitel(const TC_FORM_Haupt& haupt);
QString farbdialogTitel(const TC_FORM_Haupt& haupt);

// The display options, skins, Extras options, URL, help and about commands of the main window.
class Extrasteuerung : public QObject {
    Q_OBJECT
public:
    explicit Extrasteuerung(TC_FORM_Haupt& haupt);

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
