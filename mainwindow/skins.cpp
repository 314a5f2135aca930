// The four skins and the hidden stand-in through which the main window writes the editor's settings.
#include "mainwindow/skins.h"

#include <QAction>
#include <QActionGroup>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "settings/einstellungen.h"
#include "mainwindow/extras.h"
#include "mainwindow/haupt.h"
#include "settings/textschrift.h"

namespace vetlon {

namespace {
// Colour values in the layout of Skinschrift::farbe.
constexpr int kGelbHell = 0xB0FFFF;
constexpr int kNavy = 0x800000;
constexpr int kGelb = 0x00FFFF;
constexpr int kSilber = 0xC0C0C0;
constexpr int kBlauMittel = 0xC08000;
constexpr int kGruen = 0x008000;

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kTimes = QStringLiteral("Times New Roman");
} // namespace

const std::array<Skin, 4>& skins()
{
    // Built once, on the first call. Each entry gives the choosing menu item, the dialog-window
    // tick, then the display, the editor and the check list. Only Classic uses the system colours
    // with the Windows tick set.
    static const std::array<Skin, 4> tabelle = {{
        {"C_MItem_Classic", false,
         {kSystemfarbeFenster, true, {kSansSerif, 10, true, kSystemfarbeFenstertext}},
         {kSystemfarbeFenster, true, {kSansSerif, 10, true, kSystemfarbeFenstertext}},
         {kSystemfarbeFenster, true, {kSansSerif, 10, true, kFarbeRot}}},
        {"C_MItem_Modern", true,
         {kGelbHell, false, {kSansSerif, 10, true, kSystemfarbeFenstertext}},
         {kGelbHell, false, {kSansSerif, 10, true, kSystemfarbeFenstertext}},
         {kSilber, false, {kSansSerif, 10, true, kFarbeRot}}},
        {"C_MItem_SilberBlau", true,
         {kNavy, false, {kTimes, 12, false, kSilber}},
         {kNavy, false, {kTimes, 12, false, kSilber}},
         {kBlauMittel, false, {kTimes, 12, true, kGelb}}},
        {"C_MItem_GruenGelb", true,
         {kGelb, false, {kSansSerif, 10, true, kGruen}},
         {kGelb, false, {kSansSerif, 10, true, kGruen}},
         {kGelb, false, {kSansSerif, 10, true, kFarbeRot}}},
    }};
    return tabelle;
}

void skinschriftSetzen(QWidget* text, const Skinschrift& s)
{
    Schriftwerte w;
    w.name = s.name;
    w.groesse = s.groesse;
    w.farbe = s.farbe;
    w.fett = s.fett;
    // Italic, underline and strikethrough are cleared explicitly, so that none of them carries
    // over from a font the user chose earlier.
    w.kursiv = false;
    w.unterstrichen = false;
    w.durchgestrichen = false;
    schriftAnwenden(text, w);
}

// ---- the editor's settings ------------------------------------------------------------------------

Editoreinstellungen::Editoreinstellungen(TC_FORM_Haupt& haupt) : m_haupt(haupt)
{
    // Never shown and without a parent: the unique_ptr owns it, and the text, the list and the
    // actions go with it.
    m_fenster = std::make_unique<QWidget>();
    m_fenster->setObjectName(QStringLiteral("Editoreinstellungen"));
    auto* spalte = new QVBoxLayout(m_fenster.get());
    m_text = new QPlainTextEdit(m_fenster.get());
    m_text->setObjectName(QStringLiteral("C_RE_Vetlon"));
    m_pruefliste = new QListWidget(m_fenster.get());
    m_pruefliste->setObjectName(QStringLiteral("C_LSBX_Fehler"));
    spalte->addWidget(m_text);
    spalte->addWidget(m_pruefliste);
    // Each action is a child of the hidden window, so punkt() can find it by its object name.
    auto neu = [this](const char* name, bool haken) {
        auto* a = new QAction(m_fenster.get());
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(haken);
        return a;
    };
    for (const char* paar : {"Editor", "Pruefliste"}) {
        // Builds the names C_MItem_Hintergrund_WindowsEditor,
        // C_MItem_Hintergrund_persoenlichEditor and likewise for Pruefliste, which skinAnwenden
        // looks up. The qPrintable buffer lives only for this statement, and the name is copied
        // into the object name within it.
        neu(qPrintable(QStringLiteral("C_MItem_Hintergrund_Windows") + QLatin1String(paar)), false);
        neu(qPrintable(QStringLiteral("C_MItem_Hintergrund_persoenlich") + QLatin1String(paar)), true);
    }
    // A QActionGroup is exclusive by default, so exactly one of the three begin options stays
    // ticked, the date at the start.
    auto* beginn = new QActionGroup(m_fenster.get());
    beginn->addAction(neu("C_MItem_VetlonblockauswahlStart", false));
    beginn->addAction(neu("C_MItem_Vetlondatum", true));
    beginn->addAction(neu("C_MItem_Vetlonbeschreibung", false));

    m_vorher = m_haupt.einstellungen.editor;
    m_haupt.einstellungen.editor = m_fenster.get();
}

Editoreinstellungen::~Editoreinstellungen() { m_haupt.einstellungen.editor = m_vorher; }

// Searches children recursively by object name and returns null for an unknown name; skinAnwenden
// uses only names created in the constructor.
QAction* Editoreinstellungen::punkt(const QString& name) const { return m_fenster->findChild<QAction*>(name); }

// ---- the skin commands ----------------------------------------------------------------------------

void Extrasteuerung::skinClick(QObject* Sender)
{
    // A null sender, or one matching no menu item, applies nothing. The four item names differ, so
    // at most one skin is applied.
    for (const Skin& s : skins())
        if (Sender && Sender->objectName() == QLatin1String(s.menuepunkt))
            skinAnwenden(s);
}

void Extrasteuerung::skinAnwenden(const Skin& skin)
{
    TC_FORM_Haupt& h = m_haupt;
    Einstellungswerte& w = h.einstellungen.werte;
    h.P_Timer();
    h.C_MItem_Dialogfenster->setChecked(skin.dialogfenster);

    Vetlonanzeige* anzeige = h.C_RE_VetlonAnzeige;
    hintergrundSetzen(anzeige, skin.anzeige.hintergrund);
    w.V_IN_FarbeAnzeige = skin.anzeige.hintergrund;
    h.C_MItem_Hintergrund_persoenlich->setChecked(!skin.anzeige.windowsfarbe);
    h.C_MItem_Hintergrund_Windows->setChecked(skin.anzeige.windowsfarbe);
    skinschriftSetzen(anzeige, skin.anzeige.schrift);
    h.P_WriteIni(nullptr, anzeige, QStringLiteral("Haupt"));
    // Shows the display's texts again so that the new font and colours take effect.
    texteNeuAusgeben();

    // Lives until the end of the method; its destructor gives the editor's binding back only after
    // the writes below.
    Editoreinstellungen editor(h);
    // Read first, so that the stored values in these sections that a skin does not set are written
    // back unchanged.
    h.P_ReadIni(nullptr, editor.text(), QStringLiteral("Editor"));
    h.P_ReadIni(nullptr, editor.pruefliste(), QStringLiteral("Prüfliste"));

    hintergrundSetzen(editor.text(), skin.editor.hintergrund);
    w.V_IN_FarbeEditor = skin.editor.hintergrund;
    editor.punkt(QStringLiteral("C_MItem_Hintergrund_persoenlichEditor"))->setChecked(!skin.editor.windowsfarbe);
    editor.punkt(QStringLiteral("C_MItem_Hintergrund_WindowsEditor"))->setChecked(skin.editor.windowsfarbe);
    skinschriftSetzen(editor.text(), skin.editor.schrift);

    hintergrundSetzen(editor.pruefliste(), skin.pruefliste.hintergrund);
    w.V_IN_FarbePruefliste = skin.pruefliste.hintergrund;
    editor.punkt(QStringLiteral("C_MItem_Hintergrund_persoenlichPruefliste"))->setChecked(!skin.pruefliste.windowsfarbe);
    editor.punkt(QStringLiteral("C_MItem_Hintergrund_WindowsPruefliste"))->setChecked(skin.pruefliste.windowsfarbe);
    skinschriftSetzen(editor.pruefliste(), skin.pruefliste.schrift);

    h.P_WriteIni(nullptr, editor.text(), QStringLiteral("Editor"));
    h.P_WriteIni(nullptr, editor.pruefliste(), QStringLiteral("Prüfliste"));
}

} // namespace vetlon
