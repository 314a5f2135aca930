// The block selection dialog and the commands that open the block dialogs.
#include "mainwindow/vetlonblock.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "evaluation/blockarten.h"
#include "evaluation/tagnummer.h"
#include "mainwindow/haupt.h"
#include "dialogs/vetlonblockfarbe.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

// Tooltip for every kind's own box except the moon phases.
const QString kBlockhinweis = QStringLiteral("Vetlonblock für die Vetlonanzeige (de)aktiveren.");

QAction* aktionNamens(QObject* haupt, const char* name)
{
    // A null haupt or a name with no matching action gives nullptr, so callers can pass any name.
    return haupt ? haupt->findChild<QAction*>(QLatin1String(name)) : nullptr;
}

bool haken(QObject* haupt, const char* name)
{
    // A missing action reads as unchecked.
    QAction* a = aktionNamens(haupt, name);
    return a && a->isChecked();
}

void hakenSetzen(QObject* haupt, const char* name, bool an)
{
    // A missing action is skipped without effect.
    if (QAction* a = aktionNamens(haupt, name))
        a->setChecked(an);
}

// The check marks of the block menu held by `haupt`, by kind.
Anzeigetabelle<QAction*> blockpunkte(QObject* haupt)
{
    // Value-initialised, so kinds without a matching menu item stay null.
    Anzeigetabelle<QAction*> punkte{};
    QMenu* menue = haupt ? haupt->findChild<QMenu*>(QStringLiteral("C_MItem_Vetlonblock")) : nullptr;
    if (!menue)
        return punkte;
    for (QAction* a : menue->actions()) {
        QString name = a->objectName();
        // An entry that opens a submenu may have no object name of its own. In that case the
        // submenu's name is matched instead.
        if (name.isEmpty() && a->menu())
            name = a->menu()->objectName();
        // Each action is compared against every kind that has a menu item. If two actions match
        // one kind, the later one wins.
        for (Anzeigeblock art : kAlleAnzeigebloecke)
            if (kAnzeigearten[art].menuepunkt && name == QLatin1String(kAnzeigearten[art].menuepunkt))
                punkte[art] = a;
    }
    return punkte;
}

// A box below a kind's own: one of the variants its submenu offers.
struct Zusatzkasten {
    Anzeigeblock art;
    // Member of the dialog that receives the created box.
    QCheckBox* TC_FORM_Vetlonblock::*kasten;
    const char* name;   // after "C_CHBX_"
    // Stored as the tag of the box and its twin.
    Blockzusatz tag;
    const char* text;
    const char* hinweis;
};

const char kPhasenhinweis[] = "Mondphase für die Vetlonanzeige (de)aktiveren.";

// Within one kind, the table's order is the order of the boxes below it. For example, the moon
// phases get Neumond, zunHalbmond, Vollmond, abnHalbmond and then Uhrzeit. An & marks the mnemonic
// letter.
const Zusatzkasten kZusatzkaesten[] = {
    {AnzeigeGeburtstage, &TC_FORM_Vetlonblock::C_CHBX_GeburtstagMit, "GeburtstagMit", Blockzusatz::GeburtstageMit,
     "mit &1000er Tage", "zusätzlich die &1000er Geburtstage aktivieren."},
    {AnzeigeMondphasen, &TC_FORM_Vetlonblock::C_CHBX_Neumond, "Neumond", Blockzusatz::Neumond, "Ne&umond",
     kPhasenhinweis},
    {AnzeigeMondphasen, &TC_FORM_Vetlonblock::C_CHBX_zunHalbmond, "zunHalbmond", Blockzusatz::ZunHalbmond,
     "Zunehmender Hal&bmond", kPhasenhinweis},
    {AnzeigeMondphasen, &TC_FORM_Vetlonblock::C_CHBX_Vollmond, "Vollmond", Blockzusatz::Vollmond, "&Vollmond",
     kPhasenhinweis},
    {AnzeigeMondphasen, &TC_FORM_Vetlonblock::C_CHBX_abnHalbmond, "abnHalbmond", Blockzusatz::AbnHalbmond,
     "Abnehmender Ha&lbmond", kPhasenhinweis},
    {AnzeigeMondphasen, &TC_FORM_Vetlonblock::C_CHBX_Uhrzeit, "Uhrzeit", Blockzusatz::Uhrzeit,
     "jeweils mit Uhrze&it", "Genaue Uhrzeit der Mondphase in Klammern hinter der Mondphase anzeigen."},
    {AnzeigeTodestage, &TC_FORM_Vetlonblock::C_CHBX_TodestagMit, "TodestagMit", Blockzusatz::TodestageMit,
     "mit 1&000er Tage", "zusätzlich die &1000er Todestage aktivieren."},
};

// The file kinds up to the one-time appointments stand on the left; the computed days and the
// kinds added to the file later on the right.
int kastenspalte(Anzeigeblock art) { return art < AnzeigeOstern ? 0 : 1; }

QString kastenhinweis(Anzeigeblock art)
{
    // The moon phase master box gets its own tooltip, because it switches all phases together.
    return art == AnzeigeMondphasen ? QStringLiteral("Alle Mondphasen für die Vetlonanzeige (de)aktiveren.") : kBlockhinweis;
}

} // namespace

// ---- the dialog ---------------------------------------------------------------------------------

TC_FORM_Vetlonblock::TC_FORM_Vetlonblock(QWidget* owner) : Dialograhmen(owner)
{
    setObjectName(QStringLiteral("C_FORM_Vetlonblock"));
    setWindowTitle(QStringLiteral("Vetlonblockauswahl"));
    // The flags leave out the maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The column holds the group box with stretch 1, then the rows that knoepfeAnlegen appends.
    // knoepfeAnlegen finds this layout through inhalt()->layout().
    auto* spalte = new QVBoxLayout(inhalt());
    spalte->setContentsMargins(8, 6, 8, 8);
    C_GRBX_block = new QGroupBox(QStringLiteral("Markierte Vetlonblöcke werden ausgewertet"), inhalt());
    C_GRBX_block->setObjectName(QStringLiteral("C_GRBX_block"));
    spalte->addWidget(C_GRBX_block, 1);
    // Order matters: kaestenAnlegen fills the box members that abhaengigkeitenVerbinden connects,
    // and knoepfeAnlegen appends to the column made above.
    kaestenAnlegen();
    knoepfeAnlegen();
    abhaengigkeitenVerbinden();

    resize(486, 367);
    // This relies on the birthday kind having a menu item, because kaestenAnlegen fills this
    // member from kaesten.
    C_CHBX_Geburtstag->setFocus();
}

// One box per kind in the kinds' order, each followed by its variants, in two columns.
void TC_FORM_Vetlonblock::kaestenAnlegen()
{
    auto* raster = new QGridLayout(C_GRBX_block);
    raster->setVerticalSpacing(1);
    raster->setHorizontalSpacing(24);
    raster->setContentsMargins(10, 4, 10, 4);
    // Each column has its own next-row counter, so both columns fill from the top. For example, a
    // column-0 kind at row r with two variants takes rows r, r+1 and r+2.
    int zeilen[2] = {0, 0};
    for (Anzeigeblock art : kAlleAnzeigebloecke) {
        const Anzeigeart& a = kAnzeigearten[art];
        // Kinds without a menu item get no box, and their entry in kaesten is not set here.
        if (!a.menuepunkt)
            continue;
        const int spalte = kastenspalte(art);
        int& zeile = zeilen[spalte];
        // A kind's box is tagged with its block number, and a variant's box with its Blockzusatz
        // value.
        kaesten[art] = kastenAnlegen(a.kasten, blocknummer(art), QString::fromUtf16(a.kastenbeschriftung()), false,
                                     kastenhinweis(art), zeile++, spalte);
        for (const Zusatzkasten& z : kZusatzkaesten)
            if (z.art == art)
                this->*z.kasten = kastenAnlegen(z.name, int(z.tag), QString::fromUtf8(z.text), true,
                                                QString::fromUtf8(z.hinweis), zeile++, spalte);
    }
    // The named members point into kaesten so the dependency slots can reach these three kinds
    // directly.
    C_CHBX_Geburtstag = kaesten[AnzeigeGeburtstage];
    C_CHBX_Mondphasen = kaesten[AnzeigeMondphasen];
    C_CHBX_Todestag = kaesten[AnzeigeTodestage];
}

// A check box without caption and its static text twin, which shows the caption; `name` is
// what follows "C_CHBX_" and "C_STTX_".
QCheckBox* TC_FORM_Vetlonblock::kastenAnlegen(const char* name, int tag, const QString& text, bool eingerueckt,
                                              const QString& hinweis, int zeile, int spalte)
{
    auto* zelle = new QWidget(C_GRBX_block);
    auto* reihe = new QHBoxLayout(zelle);
    // Variants are indented by 20 pixels under their kind.
    reihe->setContentsMargins(eingerueckt ? 20 : 0, 0, 0, 0);
    reihe->setSpacing(2);
    auto* cb = new QCheckBox(zelle);
    cb->setObjectName(QStringLiteral("C_CHBX_") + QLatin1String(name));
    cb->setToolTip(hinweis);
    setzeTag(cb, tag);
    // The twin shows the caption and carries the same name suffix, tooltip and tag as the box.
    auto* twin = new Zwillingstext(text, Zwillingstext::Art::CheckNachTag, zelle);
    twin->setObjectName(QStringLiteral("C_STTX_") + QLatin1String(name));
    twin->setToolTip(hinweis);
    twin->setBuddy(cb);
    setzeTag(twin, tag);
    reihe->addWidget(cb);
    reihe->addWidget(twin, 1);
    // This relies on the grid that kaestenAnlegen made being the group box's layout.
    static_cast<QGridLayout*>(C_GRBX_block->layout())->addWidget(zelle, zeile, spalte);
    return cb;
}

// Select all or none, and the three answers.
void TC_FORM_Vetlonblock::knoepfeAnlegen()
{
    auto knopf = [this](const char* name, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, inhalt());
        k->setObjectName(QLatin1String(name));
        k->setToolTip(hinweis);
        // With autoDefault off, a focused button does not take over Enter, so Enter stays with
        // C_PSBT_Ok, the only default.
        k->setAutoDefault(false);
        return k;
    };
    C_BIBT_alle = knopf("C_BIBT_alle", QStringLiteral("Alle ausw&ählen"), QStringLiteral("Alle Vetlonblöcke auswählen."));
    C_BIBT_kein =
        knopf("C_BIBT_kein", QStringLiteral("&Keinen auswählen"), QStringLiteral("Keinen Vetlonblock auswählen."));
    C_PSBT_Ok = knopf("C_PSBT_Ok", QStringLiteral("&Ok"), QStringLiteral("Die aktuelle Auswahl anwenden ohne zu speichern."));
    C_PSBT_sichern = knopf("C_PSBT_sichern", QStringLiteral("Ok && S&peichern"),
                           QStringLiteral("Die aktuelle Auswahl anwenden und für den nächsten Programmstart speichern."));
    C_PSBT_Abbruch =
        knopf("C_PSBT_Abbruch", QStringLiteral("Abbre&chen"), QStringLiteral("Eventuelle Änderungen verwerfen."));
    C_PSBT_Ok->setDefault(true);
    auto* spalte = static_cast<QVBoxLayout*>(inhalt()->layout());
    auto* auswahl = new QHBoxLayout;
    auswahl->addWidget(C_BIBT_alle);
    auswahl->addWidget(C_BIBT_kein);
    auswahl->addStretch(1);
    spalte->addLayout(auswahl);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(C_PSBT_Ok);
    knoepfe->addWidget(C_PSBT_sichern);
    knoepfe->addWidget(C_PSBT_Abbruch);
    spalte->addLayout(knoepfe);

    connect(C_BIBT_alle, &QPushButton::clicked, this, [this] { C_BIBT_alleClick(); });
    connect(C_BIBT_kein, &QPushButton::clicked, this, [this] { C_BIBT_keinClick(); });
    // exec returns these result codes to the caller.
    connect(C_PSBT_Ok, &QPushButton::clicked, this, [this] { done(Ok); });
    connect(C_PSBT_sichern, &QPushButton::clicked, this, [this] { done(OkSpeichern); });
    connect(C_PSBT_Abbruch, &QPushButton::clicked, this, [this] { done(Abbrechen); });
}

// The dependencies hold however a box changes: by the user, its twin, or the loading.
void TC_FORM_Vetlonblock::abhaengigkeitenVerbinden()
{
    // toggled also fires on setChecked, so laden, alleSetzen and the other slots trigger these
    // dependencies too.
    connect(C_CHBX_Geburtstag, &QCheckBox::toggled, this, [this] { C_CHBX_GeburtstagClick(); });
    connect(C_CHBX_GeburtstagMit, &QCheckBox::toggled, this, [this] { C_CHBX_GeburtstagMitClick(); });
    connect(C_CHBX_Todestag, &QCheckBox::toggled, this, [this] { C_CHBX_TodestagClick(); });
    connect(C_CHBX_TodestagMit, &QCheckBox::toggled, this, [this] { C_CHBX_TodestagMitClick(); });
    connect(C_CHBX_Mondphasen, &QCheckBox::toggled, this, [this] { C_CHBX_MondphasenClick(); });
    for (QCheckBox* phase : {C_CHBX_Neumond, C_CHBX_zunHalbmond, C_CHBX_Vollmond, C_CHBX_abnHalbmond})
        connect(phase, &QCheckBox::toggled, this, [this] { P_CHBX_Mondphasen(); });
}

QList<QCheckBox*> TC_FORM_Vetlonblock::kaestchen() const { return C_GRBX_block->findChildren<QCheckBox*>(); }

void TC_FORM_Vetlonblock::C_CHBX_GeburtstagClick()
{
    // A variant needs its base, so unticking birthdays also unticks the 1000-day variant.
    if (!C_CHBX_Geburtstag->isChecked())
        C_CHBX_GeburtstagMit->setChecked(false);
}

void TC_FORM_Vetlonblock::C_CHBX_GeburtstagMitClick()
{
    // Ticking the variant ticks the base. The base's own slot then leaves the variant alone,
    // because the base is now checked.
    if (C_CHBX_GeburtstagMit->isChecked())
        C_CHBX_Geburtstag->setChecked(true);
}

void TC_FORM_Vetlonblock::C_CHBX_TodestagClick()
{
    if (!C_CHBX_Todestag->isChecked())
        C_CHBX_TodestagMit->setChecked(false);
}

void TC_FORM_Vetlonblock::C_CHBX_TodestagMitClick()
{
    if (C_CHBX_TodestagMit->isChecked())
        C_CHBX_Todestag->setChecked(true);
}

void TC_FORM_Vetlonblock::C_CHBX_MondphasenClick()
{
    const bool an = C_CHBX_Mondphasen->isChecked();
    // Without the blocker, each phase's toggled would run P_CHBX_Mondphasen while the others still
    // hold the old state. Switching off, that would tick the master again after the first phase.
    for (QCheckBox* phase : {C_CHBX_Neumond, C_CHBX_zunHalbmond, C_CHBX_Vollmond, C_CHBX_abnHalbmond}) {
        const QSignalBlocker sperre(phase);
        phase->setChecked(an);
    }
}

void TC_FORM_Vetlonblock::P_CHBX_Mondphasen()
{
    // The master is checked exactly when at least one of the four phases is; Uhrzeit does not
    // count. For example, Vollmond alone keeps the master on, and unticking it turns the master
    // off.
    const bool eine = C_CHBX_Neumond->isChecked() || C_CHBX_zunHalbmond->isChecked() ||
                      C_CHBX_Vollmond->isChecked() || C_CHBX_abnHalbmond->isChecked();
    // The master must not hand its new state back to the phases.
    const QSignalBlocker sperre(C_CHBX_Mondphasen);
    C_CHBX_Mondphasen->setChecked(eine);
}

void TC_FORM_Vetlonblock::alleSetzen(bool an)
{
    // This covers every box in the group, variants and Uhrzeit included. Each change fires
    // toggled, so the dependency slots run as well.
    for (QCheckBox* cb : kaestchen())
        cb->setChecked(an);
}

void TC_FORM_Vetlonblock::C_BIBT_alleClick() { alleSetzen(true); }
void TC_FORM_Vetlonblock::C_BIBT_keinClick() { alleSetzen(false); }

void TC_FORM_Vetlonblock::laden(QObject* haupt)
{
    // Kinds are loaded first and variants after them. The master's slot sets all four phases, and
    // the phase items then overwrite that, with the master following the result. A checked
    // GeburtstageMit also ticks the birthday box.
    const Anzeigetabelle<QAction*> punkte = blockpunkte(haupt);
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        if (punkte[art] && kaesten[art])
            kaesten[art]->setChecked(punkte[art]->isChecked());
    // Menu items that are missing read as unchecked.
    C_CHBX_GeburtstagMit->setChecked(haken(haupt, "C_MItem_GeburtstageMit"));
    C_CHBX_TodestagMit->setChecked(haken(haupt, "C_MItem_TodestageMit"));
    C_CHBX_Neumond->setChecked(haken(haupt, "C_MItem_Neumond"));
    C_CHBX_zunHalbmond->setChecked(haken(haupt, "C_MItem_ZunHalbmond"));
    C_CHBX_Vollmond->setChecked(haken(haupt, "C_MItem_Vollmond"));
    C_CHBX_abnHalbmond->setChecked(haken(haupt, "C_MItem_AbnHalbmond"));
    C_CHBX_Uhrzeit->setChecked(haken(haupt, "C_MItem_Uhrzeit"));
}

void TC_FORM_Vetlonblock::anwenden(QObject* haupt) const
{
    const Anzeigetabelle<QAction*> punkte = blockpunkte(haupt);
    for (Anzeigeblock art : kAlleAnzeigebloecke)
        if (punkte[art] && kaesten[art])
            punkte[art]->setChecked(kaesten[art]->isChecked());
    // Exactly one of the three birthday items is ticked. For example, birthdays ticked without the
    // variant choose GeburtstageNormal.
    const char* geburtstage = C_CHBX_GeburtstagMit->isChecked() ? "C_MItem_GeburtstageMit"
                              : C_CHBX_Geburtstag->isChecked()  ? "C_MItem_GeburtstageNormal"
                                                                : "C_MItem_KeineGeburtstage";
    hakenSetzen(haupt, geburtstage, true);
    const char* todestage = C_CHBX_TodestagMit->isChecked() ? "C_MItem_TodestageMit"
                            : C_CHBX_Todestag->isChecked()  ? "C_MItem_TodestageNormal"
                                                            : "C_MItem_KeineTodestage";
    hakenSetzen(haupt, todestage, true);
    hakenSetzen(haupt, "C_MItem_Neumond", C_CHBX_Neumond->isChecked());
    hakenSetzen(haupt, "C_MItem_ZunHalbmond", C_CHBX_zunHalbmond->isChecked());
    hakenSetzen(haupt, "C_MItem_Vollmond", C_CHBX_Vollmond->isChecked());
    hakenSetzen(haupt, "C_MItem_AbnHalbmond", C_CHBX_abnHalbmond->isChecked());
    hakenSetzen(haupt, "C_MItem_Uhrzeit", C_CHBX_Uhrzeit->isChecked());
}

// ---- the commands -------------------------------------------------------------------------------

void TC_FORM_Haupt::blockbefehleVerbinden() { new Blockbefehle(*this); }

// Parented to the main window, so it lives as long as the window, even though
// blockbefehleVerbinden keeps no pointer to it.
Blockbefehle::Blockbefehle(TC_FORM_Haupt& haupt) : QObject(&haupt), m_haupt(haupt)
{
    setObjectName(QStringLiteral("blockbefehle"));
    auto verbinden = [this](QAction* a, void (Blockbefehle::*befehl)(QObject*)) {
        // Each trigger calls the member with its own action as sender, so a menu item and a
        // toolbar button can share one handler.
        connect(a, &QAction::triggered, this, [this, a, befehl] { (this->*befehl)(a); });
    };
    verbinden(haupt.C_MItem_Vetlonblockauswahl, &Blockbefehle::C_MItem_VetlonblockauswahlClick);
    verbinden(haupt.C_TBu_VbAuswahl, &Blockbefehle::C_MItem_VetlonblockauswahlClick);
    verbinden(haupt.C_MItem_speichern, &Blockbefehle::C_MItem_speichernClick);
    verbinden(haupt.C_MItem_Vetlonblockfarbe, &Blockbefehle::C_MItem_VetlonblockfarbeClick);
    verbinden(haupt.C_TBu_VbFarbe, &Blockbefehle::C_MItem_VetlonblockfarbeClick);
}

void Blockbefehle::einpassen(Dialograhmen& dialog)
{
    // The dialog is placed by the main window, takes its colours from the display, and takes its
    // size options from two menu items. Anpassung::A applies only during rahmenAnwenden.
    dialog.setzeBezug(Dialograhmen::Bezug::Eigenes, &m_haupt);
    dialog.setzeFarbquelle(Dialograhmen::Bezug::Eigenes, m_haupt.C_RE_VetlonAnzeige);
    dialog.setzeOptionen(m_haupt.C_MItem_Mindestgroesse->isChecked(), m_haupt.C_MItem_Dialogfenster->isChecked());
    dialog.setzeAnpassung(Dialograhmen::Anpassung::A);
    dialog.rahmenAnwenden();
    dialog.setzeAnpassung(Dialograhmen::Anpassung::Keine);
}

void Blockbefehle::C_MItem_VetlonblockauswahlClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    TC_FORM_Vetlonblock dialog(&m_haupt);
    einpassen(dialog);
    // The dialog starts from the main window's current check marks.
    dialog.laden(&m_haupt);
    const int ergebnis = dialog.exec();
    // Cancel and Esc leave everything as it was.
    if (ergebnis != TC_FORM_Vetlonblock::Ok && ergebnis != TC_FORM_Vetlonblock::OkSpeichern)
        return;
    // The choices go back into the menu before anything is saved or evaluated, so P_WriteIni and
    // auswerten see them.
    dialog.anwenden(&m_haupt);
    if (ergebnis == TC_FORM_Vetlonblock::OkSpeichern)
        m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Vetlonblock"));

    Auswertung& engine = m_haupt.engine();
    // The biorhythm needs a birth date. If its mark is on and no date has been given, the user is
    // asked, and Yes triggers the birth-date menu item.
    if (m_haupt.blockpunkte[AnzeigeBiorhythmus]->isChecked() && engine.optionen.V_IN_Geburtsdatum == kKeinGeburtsdatum) {
        Box frage;
        frage.art = Boxart::Bestaetigung;
        frage.knoepfe = Knoepfe::JaNein;
        frage.text = QStringLiteral("Für den Biorhythmus wird ein Geburtsdatum benötigt.\r"
                                    "Dieses wurde bisher noch nicht eingegeben.\r\r"
                                    "Soll es jetzt eingegeben werden?");
        // The birth-date command behaves alike whichever item asks for it.
        if (m_haupt.meldungen().melden(Ton::Warnung, frage) == IDYES)
            m_haupt.C_MItem_Geburtsdatum->trigger();
    }
    // Evaluation runs again only when a file is loaded.
    if (engine.V_BL_DateiGeladen)
        m_haupt.auswerten();
}

void Blockbefehle::C_MItem_speichernClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("Vetlonblock"));
}

void Blockbefehle::C_MItem_VetlonblockfarbeClick(QObject* Sender)
{
    (void)Sender;
    m_haupt.P_Timer();
    Auswertung& engine = m_haupt.engine();
    TC_FORM_Vetlonblockfarbe dialog(&m_haupt);
    einpassen(dialog);
    dialog.laden(engine.optionen.V_IN_Blockfarbcode);
    // The colours are taken over and saved only on Accept, but the list is shown again in either
    // case.
    if (dialog.exec() == QDialog::Accepted) {
        dialog.uebernehmen(engine.optionen.V_IN_Blockfarbcode);
        m_haupt.P_WriteIni(nullptr, nullptr, QStringLiteral("VBlockfarbe"));
    }
    // New colours show at once; the result list itself stays.
    if (engine.V_BL_DateiGeladen)
        m_haupt.P_Vetlonausgabe();
}

} // namespace vetlon
