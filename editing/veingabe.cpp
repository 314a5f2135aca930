/*
 * Builds and runs the dialog for entering, changing, copying or moving one Vetlon, and turns its
 * fields into a single line when OK is pressed. The constructor lays out the widgets, attaches a
 * separate static text to each check box and radio button, sets the start values and only then
 * connects the signals, so that no handler runs during setup. On the first show, FormShow picks
 * the holiday year and replaces unset dates. C_CMBX_VetlonBlockChange then enables only the
 * controls that the chosen block uses. V_IN_Blockart and V_IN_Startdatum hold the current block
 * and date between these handlers. OK runs any pending number check, hands werte() to zeileBauen
 * and, if that gives a line, stores it in m_zeile and accepts.
 */
#include "editing/veingabe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QMouseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QToolTip>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "dialogs/datumsfeld.h"
#include "platform/gui/schriften.h"
#include "editing/ausnahmen.h"
#include "editing/editor.h"
#include "editing/vb_ermitteln.h"
#include "evaluation/tagnummer.h"
#include "dialogs/datumsberechnung.h"
#include "dialogs/eingabe.h"
#include "settings/einstellungen.h"
#include "dialogs/vetlonblockfarbe.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"

namespace vetlon {

namespace {

// Bounds given to every date picker and to the holiday year spin box, so the holiday year always
// matches a year the pickers can show.
const QDate kMinimum(1753, 1, 1);
const QDate kMaximum(9998, 12, 31);
const QDate kNichtGesetzt(1899, 12, 31);   // a date picker the caller has not set
// kFormatKurz hides the year. It is used for day-and-month blocks and while "Jahr unbekannt" is
// checked.
const QString kFormatLang = QStringLiteral("dd.MM.yyyy");
const QString kFormatKurz = QStringLiteral("dd.MM.");

// Creates a Datumsfeld that shows the long format and a calendar popup, limited to
// kMinimum..kMaximum. kNichtGesetzt lies inside this range, so a picker can hold it until FormShow
// replaces it.
QDateEdit* datumsfeld(Meldungen& meldungen, QWidget* parent, const char* name)
{
    auto* d = new Datumsfeld(meldungen, parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(kFormatLang);
    d->setDateRange(kMinimum, kMaximum);
    d->setCalendarPopup(true);
    return d;
}

// A narrow "..." button. verbinden ties each of the four to the date field beside it, and a click
// opens the date calculation for that field.
QPushButton* rechnerknopf(QWidget* parent, const char* name)
{
    auto* k = new QPushButton(QStringLiteral("..."), parent);
    k->setObjectName(QString::fromLatin1(name));
    k->setFixedWidth(28);
    return k;
}

// A vertical up-down beside a number field: up counts up. Text and position follow each other.
QScrollBar* aufAb(QWidget* parent, const char* name, QLineEdit* feld, int minimum, int maximum)
{
    // Inverted controls and appearance make the up arrow raise the value, the reverse of a plain
    // vertical scroll bar.
    auto* a = new QScrollBar(Qt::Vertical, parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setRange(minimum, maximum);
    a->setInvertedControls(true);
    a->setInvertedAppearance(true);
    a->setFixedHeight(23);
    // Takes the field's start text as the bar's start value. For example, "1" in C_EDTX_Tage gives
    // position 1. A text of "0" against a range starting at 1 is clamped by the scroll bar.
    a->setValue(feld->text().toInt());
    QObject::connect(a, &QScrollBar::valueChanged, feld, [feld](int v) {
        // Writes only when the number differs, so a text such as " 5" that already means 5 is not
        // rewritten and the cursor stays in place.
        if (feld->text().trimmed().toInt() != v)
            feld->setText(QString::number(v));
    });
    QObject::connect(feld, &QLineEdit::textChanged, a, [a](const QString& t) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        // Text that is not a number, or is outside the range, leaves the bar where it was. For
        // example, "0" with a range of 1..999 does not move it. The blocker stops the setValue
        // from echoing back into the field through valueChanged.
        if (ok && v >= a->minimum() && v <= a->maximum()) {
            const QSignalBlocker sperre(a);
            a->setValue(v);
        }
    });
    return a;
}

// The label before a field; clicking it or its access key focuses the field.
QLabel* beschriftung(QWidget* parent, const char* name, const QString& text, QWidget* feld)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(feld);
    return l;
}

QCheckBox* pruefkasten(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// Every list starts on its first entry. Callers that need another entry set it afterwards, as
// blockwahlAnlegen does.
QComboBox* liste(QWidget* parent, const char* name, const QStringList& eintraege)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(eintraege);
    c->setCurrentIndex(0);
    return c;
}

} // namespace


TC_FORM_VEingabe::TC_FORM_VEingabe(QWidget* owner, Meldungen& meldungen, const Uhr& uhr,
                                   Einstellungsspeicher* einstellungen)
    : Dialograhmen(owner), m_meldungen(meldungen), m_uhr(uhr), m_einstellungen(einstellungen)
{
    // The presets decide what a time in the description does, from the first keystroke on.
    if (m_einstellungen) {
        // When there is no settings store, the two alarm members keep their in-class values.
        // Changes made later in the dialog are written back in C_PSBT_AlarmeinstellungenClick.
        m_einstellungen->P_ReadIni(nullptr, nullptr, QStringLiteral("Alarm"));
        V_WD_Alarmoptionen = m_einstellungen->werte.V_WD_Alarmoptionen;
        V_IN_AlarmMinuten = m_einstellungen->werte.V_IN_AlarmMinuten;
    }
    setObjectName(QStringLiteral("C_FORM_VEingabe"));
    setWindowTitle(QStringLiteral("Vetlon eingeben"));
    resize(660, 613);
    setzeAnpassung(Anpassung::B);
    // The holiday list and the buttons share the right column, holiday list first, so the buttons
    // end up below it. The left column takes the stretch.
    QWidget* f = inhalt();
    auto* spalten = new QHBoxLayout(f);
    auto* haupt = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(haupt, 1);
    spalten->addLayout(rechts);
    feiertagslisteAnlegen(rechts);
    QLabel* oder = blockwahlAnlegen(haupt);
    datumAnlegen(haupt);
    beschreibungAnlegen(haupt);
    farbeUndAlarmAnlegen(haupt);
    deaktivierenAnlegen(haupt);
    zeitraumAnlegen(haupt);
    knoepfeAnlegen(rechts);
    // The "oder" label exists only as the return value of blockwahlAnlegen, so it is passed on
    // here directly.
    setzeFarbziele({C_CMBX_VetlonBlock, C_CMBX_xterWoTag, C_CMBX_WoTag, C_CMBX_Monat, oder});
    // Must follow the builders because it replaces the already laid-out boxes inside their
    // layouts. startwerteSetzen and verbinden come last so that setting values triggers no
    // handler.
    zwillingeAnlegen();
    startwerteSetzen();
    verbinden();
}

void TC_FORM_VEingabe::feiertagslisteAnlegen(QVBoxLayout* rechts)
{
    QWidget* f = inhalt();
    auto* jahrReihe = new QHBoxLayout;
    auto* jahrText = new QLabel(QStringLiteral("Feiertage des Jahres"), f);
    jahrText->setObjectName(QStringLiteral("C_LB_Feiertagsjahr"));
    // The holiday year is its own spin box. C_DTP_DatumChange and FormShow keep it in step with
    // the entry's date under a signal blocker.
    C_DTP_Feiertagsjahr = new QSpinBox(f);
    C_DTP_Feiertagsjahr->setObjectName(QStringLiteral("C_DTP_Feiertagsjahr"));
    C_DTP_Feiertagsjahr->setRange(kMinimum.year(), kMaximum.year());
    C_DTP_Feiertagsjahr->setValue(m_uhr.jetzt().date().year());
    jahrReihe->addWidget(jahrText);
    jahrReihe->addWidget(C_DTP_Feiertagsjahr);
    rechts->addLayout(jahrReihe);
    C_LSBX_Feiertage = new QListWidget(f);
    C_LSBX_Feiertage->setObjectName(QStringLiteral("C_LSBX_Feiertage"));
    C_LSBX_Feiertage->setToolTip(QStringLiteral("Doppelklick übernimmt das Datum für den aktuellen Vetlon."));
    // Mouse tracking lets move events reach the viewport without a pressed button. The filter on
    // the viewport, not on the list, is where they arrive, and it forwards them to
    // C_LSBX_FeiertageMouseMove.
    C_LSBX_Feiertage->setMouseTracking(true);
    C_LSBX_Feiertage->viewport()->installEventFilter(this);
    rechts->addWidget(C_LSBX_Feiertage, 1);
}

QLabel* TC_FORM_VEingabe::blockwahlAnlegen(QVBoxLayout* haupt)
{
    QWidget* f = inhalt();
    // Block.
    auto* gBlock = new QGroupBox(QStringLiteral("Vetlonblock (Art des Vetlons / der Vetlonwiederholung) auswählen"), f);
    gBlock->setObjectName(QStringLiteral("C_GRBX_Vetlonblock"));
    auto* lBlock = new QHBoxLayout(gBlock);
    C_CMBX_VetlonBlock = liste(gBlock, "C_CMBX_VetlonBlock", blocknamenListe());
    // The combo's order comes from blocknamenListe(). blocknummer maps a block to its index, so
    // new dialogs start on the one-time block.
    C_CMBX_VetlonBlock->setCurrentIndex(blocknummer(BlockEinmalig));
    auto* oder = new QLabel(QStringLiteral("oder"), gBlock);
    oder->setObjectName(QStringLiteral("C_LB_oder"));
    C_PSBT_Vetlonblock = new QPushButton(QStringLiteral("Vetlonblock &ermitteln..."), gBlock);
    C_PSBT_Vetlonblock->setObjectName(QStringLiteral("C_PSBT_Vetlonblock"));
    lBlock->addWidget(C_CMBX_VetlonBlock, 1);
    lBlock->addWidget(oder);
    lBlock->addWidget(C_PSBT_Vetlonblock);
    haupt->addWidget(gBlock);
    return oder;
}

void TC_FORM_VEingabe::datumAnlegen(QVBoxLayout* haupt)
{
    QWidget* f = inhalt();
    // Date.
    auto* gDatum = new QGroupBox(QStringLiteral("Vetlondatum, an dem der Vetlon (erstmalig) fällig ist."), f);
    gDatum->setObjectName(QStringLiteral("C_GRBX_Datum"));
    auto* lDatum = new QGridLayout(gDatum);
    C_DTP_Datum = datumsfeld(m_meldungen, gDatum, "C_DTP_Datum");
    C_CHBX_GebJahr = pruefkasten(gDatum, "C_CHBX_GebJahr", QStringLiteral("&Jahr unbekannt"));
    C_CHBX_Februar = pruefkasten(gDatum, "C_CHBX_Februar", QStringLiteral("&letzter Februartag"));
    C_CMBX_WoTag = liste(gDatum, "C_CMBX_WoTag",
                         {QStringLiteral("Montag(s)"), QStringLiteral("Dienstag(s)"), QStringLiteral("Mittwoch(s)"),
                          QStringLiteral("Donnerstag(s)"), QStringLiteral("Freitag(s)"), QStringLiteral("Samstag(s)"),
                          QStringLiteral("Sonntag(s)")});
    QStringList tage;
    // Gives "01." to "31.". werte() stores the index, so index 0 is the first day.
    for (int i = 1; i <= 31; ++i)
        tage << QStringLiteral("%1.").arg(i, 2, 10, QLatin1Char('0'));
    C_CMBX_xterTag = liste(gDatum, "C_CMBX_xterTag", tage);
    C_CHBX_Vorzeichen = pruefkasten(gDatum, "C_CHBX_Vorzeichen", QStringLiteral("&vom Monatsende aus gesehen"));
    C_CMBX_xterWoTag = liste(gDatum, "C_CMBX_xterWoTag",
                             {QStringLiteral("jedem 1."), QStringLiteral("jedem 2."), QStringLiteral("jedem 3."),
                              QStringLiteral("jedem 4."), QStringLiteral("jedem 5. (falls vorhanden)"),
                              QStringLiteral("jedem letzten")});
    // Index 0 means every month, and indexes 1 to 12 are the months in order. werte() passes the
    // raw index as monat.
    QStringList monate{QStringLiteral("in jedem Monat")};
    for (const char* m : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                          "November", "Dezember"})
        monate << QStringLiteral("im ") + QString::fromUtf8(m);
    C_CMBX_Monat = liste(gDatum, "C_CMBX_Monat", monate);
    C_EDTX_Tage2 = new QLineEdit(QStringLiteral("0"), gDatum);
    C_EDTX_Tage2->setObjectName(QStringLiteral("C_EDTX_Tage2"));
    C_EDTX_Tage2->setMaxLength(2);
    // Room for its two digits however narrow the row gets.
    C_EDTX_Tage2->setMinimumWidth(C_EDTX_Tage2->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    C_RDBT_vor = new QRadioButton(QStringLiteral("&vor"), gDatum);
    C_RDBT_vor->setObjectName(QStringLiteral("C_RDBT_vor"));
    C_RDBT_nach = new QRadioButton(QStringLiteral("&nach"), gDatum);
    C_RDBT_nach->setObjectName(QStringLiteral("C_RDBT_nach"));
    C_EDTX_Tage = new QLineEdit(QStringLiteral("1"), gDatum);
    C_EDTX_Tage->setObjectName(QStringLiteral("C_EDTX_Tage"));
    C_EDTX_Tage->setMaxLength(3);
    C_EDTX_Tage->setMinimumWidth(C_EDTX_Tage->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
    C_RDBT_Tag = new QRadioButton(QStringLiteral("&Tag(e)"), gDatum);
    C_RDBT_Tag->setObjectName(QStringLiteral("C_RDBT_Tag"));
    C_RDBT_Woche = new QRadioButton(QStringLiteral("&Wochen(n)"), gDatum);
    C_RDBT_Woche->setObjectName(QStringLiteral("C_RDBT_Woche"));
    C_DTP_Ferienende = datumsfeld(m_meldungen, gDatum, "C_DTP_Ferienende");
    // Two radio groups side by side in one box need their own exclusive groups.
    auto* einheit = new QWidget(gDatum);
    auto* lEinheit = new QHBoxLayout(einheit);
    lEinheit->setContentsMargins(0, 0, 0, 0);
    // These widgets were created under gDatum and are now moved into their own row widgets.
    // zwillingeAnlegen later uses each button's parent layout to swap in the button-and-text pair.
    C_RDBT_Tag->setParent(einheit);
    C_RDBT_Woche->setParent(einheit);
    C_LB_Wiederholung = beschriftung(einheit, "C_LB_Wiederholung", QStringLiteral("Wiederholung alle"), C_EDTX_Tage);
    lEinheit->addWidget(C_LB_Wiederholung);
    lEinheit->addWidget(C_EDTX_Tage);
    // The number of days or months is kept to 1..999. This matches the maximum of 999 that
    // C_RDBT_TagClick restores.
    C_UpDown_Tage = aufAb(einheit, "C_UpDown_Tage", C_EDTX_Tage, 1, 999);
    lEinheit->addWidget(C_UpDown_Tage);
    lEinheit->addWidget(C_RDBT_Tag);
    lEinheit->addWidget(C_RDBT_Woche);
    auto* abstand = new QGroupBox(gDatum);
    abstand->setObjectName(QStringLiteral("C_GRBX_x_Wo_Tag"));
    auto* lAbstand = new QHBoxLayout(abstand);
    C_EDTX_Tage2->setParent(abstand);
    C_RDBT_vor->setParent(abstand);
    C_RDBT_nach->setParent(abstand);
    C_CMBX_xterWoTag->setParent(abstand);
    lAbstand->addWidget(C_CMBX_xterWoTag);
    lAbstand->addWidget(C_EDTX_Tage2);
    // The distance in days before or after the weekday is kept to 0..28, starting from the field's
    // "0".
    C_UpDown_Tage2 = aufAb(abstand, "C_UpDown_Tage2", C_EDTX_Tage2, 0, 28);
    lAbstand->addWidget(C_UpDown_Tage2);
    lAbstand->addWidget(C_RDBT_vor);
    lAbstand->addWidget(C_RDBT_nach);
    C_PSBT_DatumBerechnen = rechnerknopf(gDatum, "C_PSBT_DatumBerechnen");
    C_PSBT_FerienendeBerechnen = rechnerknopf(gDatum, "C_PSBT_FerienendeBerechnen");
    auto* datumReihe = new QHBoxLayout;
    datumReihe->addWidget(C_DTP_Datum, 1);
    datumReihe->addWidget(C_PSBT_DatumBerechnen);
    auto* ferienReihe = new QHBoxLayout;
    // Labelled with a buddy, so clicking "Ferienende" or pressing its access key focuses the
    // picker.
    C_LB_Ferienende = beschriftung(gDatum, "C_LB_Ferienende", QStringLiteral("Ferienende"), C_DTP_Ferienende);
    ferienReihe->addWidget(C_LB_Ferienende);
    ferienReihe->addWidget(C_DTP_Ferienende, 1);
    ferienReihe->addWidget(C_PSBT_FerienendeBerechnen);
    lDatum->addLayout(datumReihe, 0, 0);
    lDatum->addWidget(C_CHBX_GebJahr, 0, 1);
    lDatum->addWidget(C_CHBX_Februar, 0, 2);
    lDatum->addWidget(C_CMBX_WoTag, 1, 0);
    lDatum->addWidget(C_CMBX_xterTag, 1, 1);
    lDatum->addWidget(C_CHBX_Vorzeichen, 1, 2);
    // The weekday-distance box spans the first two columns of row 2, beside the month list. The
    // repetition row spans the same columns in row 3, beside the end-of-holiday row.
    lDatum->addWidget(abstand, 2, 0, 1, 2);
    lDatum->addWidget(C_CMBX_Monat, 2, 2);
    lDatum->addWidget(einheit, 3, 0, 1, 2);
    lDatum->addLayout(ferienReihe, 3, 2);
    haupt->addWidget(gDatum);
}

void TC_FORM_VEingabe::beschreibungAnlegen(QVBoxLayout* haupt)
{
    QWidget* f = inhalt();
    // Description.
    auto* gText = new QGroupBox(QStringLiteral("Vetlonbeschreibung"), f);
    gText->setObjectName(QStringLiteral("C_GRBX_Vetlontext"));
    auto* lText = new QGridLayout(gText);
    C_LB_Text1 = new QLabel(QStringLiteral("1.Teil"), gText);
    C_LB_Text1->setObjectName(QStringLiteral("C_LB_Text1"));
    C_EDTX_Text1 = new QLineEdit(gText);
    C_EDTX_Text1->setObjectName(QStringLiteral("C_EDTX_Text1"));
    C_LB_Text2 = new QLabel(QStringLiteral("2.Teil \" Anzahl der Jahre seit dem ersten Auftreten des Vetlonereignisses\", z.B:' 8'."), gText);
    C_LB_Text2->setObjectName(QStringLiteral("C_LB_Text2"));
    C_LB_Text3 = new QLabel(QStringLiteral("3. Teil"), gText);
    C_LB_Text3->setObjectName(QStringLiteral("C_LB_Text3"));
    C_EDTX_Text2 = new QLineEdit(gText);
    C_EDTX_Text2->setObjectName(QStringLiteral("C_EDTX_Text2"));
    lText->addWidget(C_LB_Text1, 0, 0);
    lText->addWidget(C_EDTX_Text1, 0, 1);
    lText->addWidget(C_LB_Text2, 1, 0, 1, 2);
    lText->addWidget(C_LB_Text3, 2, 0);
    lText->addWidget(C_EDTX_Text2, 2, 1);
    haupt->addWidget(gText);
}

void TC_FORM_VEingabe::farbeUndAlarmAnlegen(QVBoxLayout* haupt)
{
    QWidget* f = inhalt();
    // Colour and alarm.
    auto* reihe = new QHBoxLayout;
    auto* gFarbe = new QGroupBox(QStringLiteral("Schriftfarbe des Vetlons"), f);
    gFarbe->setObjectName(QStringLiteral("C_GRBX_Farbe"));
    auto* lFarbe = new QHBoxLayout(gFarbe);
    // Entry 0 is renamed to stand for the standard colour. werte() stores only the index, so index
    // 0 means "no own colour".
    C_CMBX_Farbe = new Farbliste(gFarbe);
    C_CMBX_Farbe->setObjectName(QStringLiteral("C_CMBX_Farbe"));
    C_CMBX_Farbe->setItemText(0, QStringLiteral("Vetlon Standardfarbe"));
    C_CMBX_Farbe->setCurrentIndex(0);
    // The names stand right of the colour swatch: room for the longest beside it.
    C_CMBX_Farbe->setMinimumWidth(C_CMBX_Farbe->sizeHint().width() + 35);
    lFarbe->addWidget(C_CMBX_Farbe);
    auto* gAlarm = new QGroupBox(QStringLiteral("Alarmzeit"), f);
    gAlarm->setObjectName(QStringLiteral("C_GRBX_Alarm"));
    auto* lAlarm = new QHBoxLayout(gAlarm);
    C_CHBX_Alarm = pruefkasten(gAlarm, "C_CHBX_Alarm", QStringLiteral("Ala&rm um"));
    C_DTP_Alarm = new Zeitfeld(m_meldungen, gAlarm);
    C_DTP_Alarm->setObjectName(QStringLiteral("C_DTP_Alarm"));
    // Starts disabled. The alarm check box enables it through the toggled connection in verbinden,
    // and neuerVetlon disables it again.
    C_DTP_Alarm->setEnabled(false);
    C_PSBT_Alarmeinstellungen = new QPushButton(QStringLiteral("*..."), gAlarm);
    C_PSBT_Alarmeinstellungen->setObjectName(QStringLiteral("C_PSBT_Alarmeinstellungen"));
    C_PSBT_Alarmeinstellungen->setToolTip(QStringLiteral("Alarmeinstellungen"));
    lAlarm->addWidget(C_CHBX_Alarm);
    lAlarm->addWidget(C_DTP_Alarm);
    lAlarm->addWidget(C_PSBT_Alarmeinstellungen);
    // The colour list shows a swatch before its name and needs the room.
    reihe->addWidget(gFarbe, 1);
    reihe->addWidget(gAlarm, 1);
    haupt->addLayout(reihe);
}

void TC_FORM_VEingabe::deaktivierenAnlegen(QVBoxLayout* haupt)
{
    QWidget* f = inhalt();
    // Options.
    auto* gDeakt = new QGroupBox(QStringLiteral("Deaktivieren"), f);
    gDeakt->setObjectName(QStringLiteral("C_GRBX_Deaktivieren"));
    auto* lDeakt = new QVBoxLayout(gDeakt);
    C_CHBX_Ferien = pruefkasten(gDeakt, "C_CHBX_Ferien", QStringLiteral("Vetlon nicht in den &Ferien ausgeben."));
    C_CHBX_Deaktiviert = pruefkasten(gDeakt, "C_CHBX_Deaktiviert",
                                     QStringLiteral("Vetlon &deaktivieren, also nicht berücksichtigen."));
    C_PSBT_Ausnahmen = new QPushButton(QStringLiteral("A&usnahmetage für wiederholende Vetlone..."), gDeakt);
    C_PSBT_Ausnahmen->setObjectName(QStringLiteral("C_PSBT_Ausnahmen"));
    lDeakt->addWidget(C_CHBX_Ferien);
    lDeakt->addWidget(C_CHBX_Deaktiviert);
    lDeakt->addWidget(C_PSBT_Ausnahmen);
    haupt->addWidget(gDeakt);
}

void TC_FORM_VEingabe::zeitraumAnlegen(QVBoxLayout* haupt)
{
    QWidget* f = inhalt();
    auto* gZeitraum = new QGroupBox(QStringLiteral("Vetlonzeitraum für Vetlone mit Wiederholung"), f);
    gZeitraum->setObjectName(QStringLiteral("C_GRBX_Vetlonzeitraum"));
    // Kept for code outside this file. Inside it, the period controls are reached through
    // zeitraumsteuerung().
    m_zeitraumgruppe = gZeitraum;
    // The check box above, the two dates with their labels below it.
    auto* lZeitraum = new QVBoxLayout(gZeitraum);
    C_CHBX_Zeitraum = pruefkasten(gZeitraum, "C_CHBX_Zeitraum", QStringLiteral("Vetlon nur in diesem &Zeitraum ausgeben"));
    C_DTP_Beginn = datumsfeld(m_meldungen, gZeitraum, "C_DTP_Beginn");
    C_DTP_Ende = datumsfeld(m_meldungen, gZeitraum, "C_DTP_Ende");
    lZeitraum->addWidget(C_CHBX_Zeitraum);
    auto* lDaten = new QHBoxLayout;
    lZeitraum->addLayout(lDaten);
    C_PSBT_BeginnBerechnen = rechnerknopf(gZeitraum, "C_PSBT_BeginnBerechnen");
    C_PSBT_EndeBerechnen = rechnerknopf(gZeitraum, "C_PSBT_EndeBerechnen");
    C_LB_Beginn = beschriftung(gZeitraum, "C_LB_Beginn", QStringLiteral("Beginn"), C_DTP_Beginn);
    C_LB_Ende = beschriftung(gZeitraum, "C_LB_Ende", QStringLiteral("Ende"), C_DTP_Ende);
    lDaten->addWidget(C_LB_Beginn);
    lDaten->addWidget(C_DTP_Beginn, 1);
    lDaten->addWidget(C_PSBT_BeginnBerechnen);
    lDaten->addSpacing(12);
    lDaten->addWidget(C_LB_Ende);
    lDaten->addWidget(C_DTP_Ende, 1);
    lDaten->addWidget(C_PSBT_EndeBerechnen);
    // Disabled until C_CHBX_Zeitraum is checked. The toggled connection in verbinden then switches
    // all six together.
    for (QWidget* w : zeitraumsteuerung())
        w->setEnabled(false);
    haupt->addWidget(gZeitraum);
}

void TC_FORM_VEingabe::knoepfeAnlegen(QVBoxLayout* rechts)
{
    QWidget* f = inhalt();
    auto* knoepfe = new QHBoxLayout;
    C_PSBT_OK = new QPushButton(QStringLiteral("&Ok"), f);
    C_PSBT_OK->setObjectName(QStringLiteral("C_PSBT_OK"));
    // As the default button, OK is pressed by Enter in a line edit. This is why verbinden skips
    // the exit checks while the field still has focus.
    C_PSBT_OK->setDefault(true);
    C_PSBT_Abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), f);
    C_PSBT_Abbrechen->setObjectName(QStringLiteral("C_PSBT_Abbrechen"));
    knoepfe->addWidget(C_PSBT_OK);
    knoepfe->addWidget(C_PSBT_Abbrechen);
    rechts->addLayout(knoepfe);
}

void TC_FORM_VEingabe::zwillingeAnlegen()
{
    // Each box gets its static text; the pairs of radio buttons stay exclusive in their own groups.
    auto zwilling = [this](QAbstractButton* b, const char* name) {
        // The parent's layout is the one that holds the button, for example the grid of gDatum for
        // C_CHBX_GebJahr or lAbstand for C_RDBT_vor.
        QWidget* eltern = b->parentWidget();
        auto* z = new Zwillingstext(b->text(), Zwillingstext::Art::Gebunden, eltern, b);
        z->setObjectName(QString::fromLatin1(name));
        // The button keeps no text of its own. Its label now lives in the twin, which is why block
        // changes relabel C_STTX_Tag and C_STTX_Woche and not the radio buttons.
        b->setText(QString());
        auto* paar = new QWidget(eltern);
        auto* l = new QHBoxLayout(paar);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        // replaceWidget hands back the old layout item for the button, and only that item is
        // deleted. The button itself is moved into the pair widget.
        delete eltern->layout()->replaceWidget(b, paar);
        b->setParent(paar);
        z->setParent(paar);
        l->addWidget(b);
        l->addWidget(z, 1);
        // m_zwillinge maps button to text. eventFilter looks it up on every EnabledChange to copy
        // the state across.
        m_zwillinge.insert(b, z);
        z->setEnabled(b->isEnabled());
        b->installEventFilter(this);  // the text follows the box's enabled state
        return z;
    };
    C_STTX_GebJahr = zwilling(C_CHBX_GebJahr, "C_STTX_GebJahr");
    C_STTX_Februar = zwilling(C_CHBX_Februar, "C_STTX_Februar");
    C_STTX_Vorzeichen = zwilling(C_CHBX_Vorzeichen, "C_STTX_Vorzeichen");
    C_STTX_vor = zwilling(C_RDBT_vor, "C_STTX_vor");
    C_STTX_nach = zwilling(C_RDBT_nach, "C_STTX_nach");
    C_STTX_Tag = zwilling(C_RDBT_Tag, "C_STTX_Tag");
    C_STTX_Woche = zwilling(C_RDBT_Woche, "C_STTX_Woche");
    C_STTX_Ferien = zwilling(C_CHBX_Ferien, "C_STTX_Ferien");
    C_STTX_Deaktiviert = zwilling(C_CHBX_Deaktiviert, "C_STTX_Deaktiviert");
    C_STTX_Zeitraum = zwilling(C_CHBX_Zeitraum, "C_STTX_Zeitraum");
    C_STTX_Alarm2 = zwilling(C_CHBX_Alarm, "C_STTX_Alarm2");
    // Each radio button now sits alone in its own pair widget, so Qt's automatic exclusivity among
    // siblings no longer links vor with nach or Tag with Woche. These groups restore it.
    for (auto paar : {std::pair{C_RDBT_vor, C_RDBT_nach}, std::pair{C_RDBT_Tag, C_RDBT_Woche}}) {
        auto* gruppe = new QButtonGroup(this);
        gruppe->addButton(paar.first);
        gruppe->addButton(paar.second);
    }
    // Default choices: "vor" for the weekday distance and days for the repetition unit.
    C_RDBT_vor->setChecked(true);
    C_RDBT_Tag->setChecked(true);
    // Double-clicking a twin text converts the value just like double-clicking its radio button.
    // See eventFilter.
    C_STTX_Tag->installEventFilter(this);
    C_STTX_Woche->installEventFilter(this);
}

void TC_FORM_VEingabe::startwerteSetzen()
{
    // Dates not set by the caller; showing replaces them by today.
    C_DTP_Ferienende->setDate(kNichtGesetzt);
    C_DTP_Beginn->setDate(kNichtGesetzt);
    C_DTP_Ende->setDate(kNichtGesetzt);
    C_DTP_Datum->setDate(m_uhr.jetzt().date());

    // Every control that a block may need. C_CMBX_VetlonBlockChange disables them all, then
    // enables the ones for the chosen block.
    m_datumssteuerung = {C_DTP_Datum, C_PSBT_DatumBerechnen, C_CHBX_Februar, C_CHBX_GebJahr, C_LB_Ferienende,
                         C_DTP_Ferienende, C_PSBT_FerienendeBerechnen, C_LB_Wiederholung, C_EDTX_Tage, C_UpDown_Tage, C_RDBT_Tag,
                         C_RDBT_Woche, C_EDTX_Tage2, C_UpDown_Tage2, C_RDBT_vor, C_RDBT_nach, C_CMBX_xterWoTag, C_CMBX_WoTag,
                         C_CMBX_Monat, C_CMBX_xterTag, C_CHBX_Vorzeichen, C_LB_Text2, C_EDTX_Text2, C_LB_Text3};
}

void TC_FORM_VEingabe::verbinden()
{
    // activated fires only on a user choice, not on setCurrentIndex. Code that changes the index
    // calls C_CMBX_VetlonBlockChange itself, as FormShow and C_PSBT_VetlonblockClick do.
    connect(C_CMBX_VetlonBlock, QOverload<int>::of(&QComboBox::activated), this, [this] { C_CMBX_VetlonBlockChange(); });
    connect(C_PSBT_OK, &QPushButton::clicked, this, &TC_FORM_VEingabe::C_PSBT_OKClick);
    setzeAbbrechen(C_PSBT_Abbrechen);
    // An unknown birth year hides the year in the picker.
    connect(C_CHBX_GebJahr, &QCheckBox::toggled, this,
            [this](bool an) { C_DTP_Datum->setDisplayFormat(an ? kFormatKurz : kFormatLang); });
    // With "last day of February", the date is not typed, so the picker and its calculator are
    // switched off. The jaehrlich case of C_CMBX_VetlonBlockChange reapplies this.
    connect(C_CHBX_Februar, &QCheckBox::toggled, this, [this](bool an) {
        C_DTP_Datum->setEnabled(!an);
        C_PSBT_DatumBerechnen->setEnabled(!an);
    });
    connect(C_CHBX_Alarm, &QCheckBox::toggled, C_DTP_Alarm, &QWidget::setEnabled);
    connect(C_CHBX_Zeitraum, &QCheckBox::toggled, this, [this](bool an) {
        for (QWidget* w : zeitraumsteuerung())
            w->setEnabled(an);
        // The focus is taken back only while the dialog is visible, since the toggle can also come
        // from code before it is shown.
        if (isVisible())
            C_CHBX_Zeitraum->setFocus();
    });
    connect(C_DTP_Datum, &QDateEdit::dateChanged, this, [this] { C_DTP_DatumChange(); });
    connect(C_DTP_Feiertagsjahr, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this] { C_DTP_FeiertagsjahrChange(); });
    connect(C_LSBX_Feiertage, &QListWidget::itemDoubleClicked, this, [this] { C_LSBX_FeiertageDblClick(); });
    // The checks run on leaving a field. Enter does not leave it: it presses OK, which runs the
    // check of the field it leaves.
    connect(C_EDTX_Tage, &QLineEdit::editingFinished, this, [this] {
        if (!C_EDTX_Tage->hasFocus())
            C_EDTX_TageExit();
    });
    connect(C_EDTX_Tage2, &QLineEdit::editingFinished, this, [this] {
        if (!C_EDTX_Tage2->hasFocus())
            C_EDTX_Tage2Exit();
    });
    connect(C_RDBT_Tag, &QRadioButton::clicked, this, &TC_FORM_VEingabe::C_RDBT_TagClick);
    connect(C_RDBT_Woche, &QRadioButton::clicked, this, &TC_FORM_VEingabe::C_RDBT_WocheClick);
    C_RDBT_Tag->installEventFilter(this);
    C_RDBT_Woche->installEventFilter(this);
    connect(C_EDTX_Text1, &QLineEdit::textChanged, this, &TC_FORM_VEingabe::C_EDTX_Text1Change);
    // Both text parts feed the same handler, because the alarm time is read from both together
    // when the second part is enabled.
    connect(C_EDTX_Text2, &QLineEdit::textChanged, this, &TC_FORM_VEingabe::C_EDTX_Text1Change);
    connect(C_PSBT_Ausnahmen, &QPushButton::clicked, this, &TC_FORM_VEingabe::C_PSBT_AusnahmenClick);
    connect(C_PSBT_Vetlonblock, &QPushButton::clicked, this, &TC_FORM_VEingabe::C_PSBT_VetlonblockClick);
    connect(C_PSBT_Alarmeinstellungen, &QPushButton::clicked, this, &TC_FORM_VEingabe::C_PSBT_AlarmeinstellungenClick);
    const std::pair<QPushButton*, QDateEdit*> rechner[] = {{C_PSBT_DatumBerechnen, C_DTP_Datum},
                                                           {C_PSBT_FerienendeBerechnen, C_DTP_Ferienende},
                                                           {C_PSBT_BeginnBerechnen, C_DTP_Beginn},
                                                           {C_PSBT_EndeBerechnen, C_DTP_Ende}};
    for (const auto& [knopf, feld] : rechner)
        connect(knopf, &QPushButton::clicked, this, [this, k = knopf, f = feld] { datumBerechnen(k, f); });
}

void TC_FORM_VEingabe::neuerVetlon(std::optional<Dateiblock> aktuellerBlock, const QDate& datum, bool blockZuerst, bool textZuerst,
                                   bool datumZuerst)
{
    // With no block given, the dialog proposes the one-time block.
    C_CMBX_VetlonBlock->setCurrentIndex(blocknummer(aktuellerBlock.value_or(BlockEinmalig)));
    C_CHBX_Alarm->setChecked(false);
    const QTime jetzt = m_uhr.jetzt().time();
    // The current time without milliseconds is the alarm proposal. The alarm stays off until its
    // box is checked.
    C_DTP_Alarm->setTime(QTime(jetzt.hour(), jetzt.minute(), jetzt.second()));
    C_DTP_Alarm->setEnabled(false);
    C_DTP_Datum->setDate(datum);
    setzeModus(Eingabemodus::Neu);
    // Sets the focus wish before the dialog is shown. FormShow is what applies mitDatumBeginnen.
    beginnenMit(blockZuerst, textZuerst, datumZuerst);
}

void TC_FORM_VEingabe::beginnenMit(bool blockZuerst, bool textZuerst, bool datumZuerst)
{
    // Read only by the first C_CMBX_VetlonBlockChange with vonCode true, which happens in
    // FormShow.
    mitDatumBeginnen = datumZuerst;
    // A disabled block list cannot take focus. In that case the description gets it, if textZuerst
    // is set.
    if (blockZuerst && C_CMBX_VetlonBlock->isEnabled())
        C_CMBX_VetlonBlock->setFocus();
    else if (textZuerst)
        C_EDTX_Text1->setFocus();
}

void TC_FORM_VEingabe::datumBerechnen(QPushButton* knopf, QDateEdit* feld)
{
    // No result, for example when the calculation is cancelled, leaves the field as it was.
    if (const std::optional<QDate> d = TC_FORM_Datumsberechnung::berechnen(knopf, m_meldungen, m_uhr, feld->date()))
        feld->setDate(*d);
}

void TC_FORM_VEingabe::setzeModus(Eingabemodus modus)
{
    m_tag = modus;
    switch (modus) {
    case Eingabemodus::Neu: setWindowTitle(QStringLiteral("Vetlon eingeben")); break;
    case Eingabemodus::Aendern: setWindowTitle(QStringLiteral("Vetlon ändern")); break;
    case Eingabemodus::Kopieren: setWindowTitle(QStringLiteral("Vetlon kopieren")); break;
    // Any mode not named above, VerschiebenWiederkehrend among them, gets the move title.
    default: setWindowTitle(QStringLiteral("Vetlon verschieben")); break;
    }
}

QList<QWidget*> TC_FORM_VEingabe::zeitraumsteuerung() const
{
    return {C_LB_Beginn, C_DTP_Beginn, C_PSBT_BeginnBerechnen, C_LB_Ende, C_DTP_Ende, C_PSBT_EndeBerechnen};
}

bool TC_FORM_VEingabe::einfuegen() const
{
    // An enabled block list marks a new entry, the same test that C_CMBX_VetlonBlockChange uses
    // for `neu`. Copies and moves of recurring entries are inserted as well.
    return C_CMBX_VetlonBlock->isEnabled() || m_tag == Eingabemodus::Kopieren
        || m_tag == Eingabemodus::VerschiebenWiederkehrend;
}

void TC_FORM_VEingabe::showEvent(QShowEvent* e)
{
    // m_gezeigt makes the setup run once, on the first show only. Showing the dialog again keeps
    // what the user has changed.
    if (!m_gezeigt)
        FormShow();
    Dialograhmen::showEvent(e);
}

void TC_FORM_VEingabe::FormShow()
{
    // Set first, so that date changes made by the block setup below already update the holiday
    // year in C_DTP_DatumChange.
    m_gezeigt = true;
    V_IN_Startdatum = tagAusDatum(C_DTP_Datum->date());
    const QDate heute = m_uhr.jetzt().date();
    // The feast days of the entry's year for a new or one-time entry, else of this year.
    const QDate start = C_DTP_Datum->date();
    // A block that cannot be changed and is not one-time repeats, so this year's holidays are more
    // useful than those of its first date.
    const int jahr = C_CMBX_VetlonBlock->isEnabled() || C_CMBX_VetlonBlock->currentIndex() == blocknummer(BlockEinmalig) ? start.year()
                                                                                                 : heute.year();
    {
        // The blocker plus the explicit call fill the list exactly once. This holds even when the
        // value does not change, in which case setValue would emit nothing.
        const QSignalBlocker sperre(C_DTP_Feiertagsjahr);
        C_DTP_Feiertagsjahr->setValue(jahr);
    }
    C_DTP_FeiertagsjahrChange();
    // Dates that the caller did not set still hold kNichtGesetzt from startwerteSetzen and become
    // today here.
    for (QDateEdit* d : {C_DTP_Ferienende, C_DTP_Beginn, C_DTP_Ende})
        if (d->date() == kNichtGesetzt)
            d->setDate(heute);
    C_CMBX_VetlonBlockChange(true);
}

void TC_FORM_VEingabe::C_CMBX_VetlonBlockChange(bool vonCode)
{
    // The focus moves to the block's main field only on the call from FormShow, and only if the
    // caller asked to start with the date.
    const bool fokusAufDatum = mitDatumBeginnen && vonCode;
    const std::optional<Dateiblock> b = dateiblockNr(C_CMBX_VetlonBlock->currentIndex());
    if (b)
        V_IN_Blockart = *b;
    // The labels, placeholder and tooltips are reset to the general texts first. The cases below
    // override them for the blocks that name a person.
    C_LB_Text1->setText(QStringLiteral("1.Teil"));
    C_EDTX_Text1->setPlaceholderText(QStringLiteral("Bitte geben Sie die Beschreibung ihres Vetlons ein."));
    C_EDTX_Text1->setToolTip(C_EDTX_Text1->placeholderText());
    C_LB_Text3->setText(QStringLiteral("3. Teil"));
    C_EDTX_Text2->setToolTip(QStringLiteral("Dieser Teil wird DIREKT nach  der \"Anzahl der Jahre\" ausgegeben."));
    for (QWidget* w : m_datumssteuerung)
        w->setEnabled(false);
    C_LB_Text2->setToolTip(QString());

    QWidget* fokus = nullptr;
    auto an = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            w->setEnabled(true);
    };
    // Only a new entry gets its date reset to the stored start date below. An entry being changed
    // keeps the date it has.
    const bool neu = C_CMBX_VetlonBlock->isEnabled();
    if (b == BlockWoechentlich) {
        an({C_CMBX_WoTag});
        fokus = C_CMBX_WoTag;
    } else if (b == BlockXWoTag) {
        an({C_CMBX_WoTag, C_EDTX_Tage2, C_UpDown_Tage2, C_RDBT_vor, C_RDBT_nach, C_CMBX_xterWoTag, C_CMBX_Monat});
        fokus = C_EDTX_Tage2;
    } else if (b == BlockMonatlich) {
        an({C_CMBX_xterTag, C_CHBX_Vorzeichen});
        fokus = C_CMBX_xterTag;
    } else if (b) {
        an({C_DTP_Datum, C_PSBT_DatumBerechnen});
        fokus = C_DTP_Datum;
        // The date picker: day-and-month blocks show a leap year so 29 February exists.
        if (blockart(*b).datumsform == Datumsform::TagMonat) {
            const QDate start = datumAusTag(V_IN_Startdatum);
            // This setDate triggers C_DTP_DatumChange, which returns at once for day-and-month
            // blocks, so V_IN_Startdatum keeps the real date and not the leap-year one.
            C_DTP_Datum->setDate(schaltjahrDatum(start, neu, C_DTP_Datum->date()));
            C_DTP_Datum->setDisplayFormat(kFormatKurz);
        } else {
            C_DTP_Datum->setDisplayFormat(kFormatLang);
            // Example: the user switches from birthdays (leap-year date shown) back to the
            // one-time block. The picker returns to the real start date kept in V_IN_Startdatum.
            if (neu)
                C_DTP_Datum->setDate(datumAusTag(V_IN_Startdatum));
        }
        switch (*b) {
        case BlockGeburtstage:
            an({C_CHBX_GebJahr});
            // Replaces the format set above: the check box decides whether the year is shown.
            C_DTP_Datum->setDisplayFormat(C_CHBX_GebJahr->isChecked() ? kFormatKurz : kFormatLang);
            C_LB_Text1->setText(QStringLiteral("Name"));
            C_EDTX_Text1->setPlaceholderText(QStringLiteral("Bitte geben Sie den Namen der Person ein."));
            break;
        case BlockNamenstage:
            C_LB_Text1->setText(QStringLiteral("Name"));
            C_EDTX_Text1->setPlaceholderText(
                QStringLiteral("Bitte geben Sie den oder die Namen der Person(en) - getrennt durch ein Komma - ein."));
            break;
        case BlockJaehrlich:
            an({C_CHBX_Februar});
            C_DTP_Datum->setEnabled(!C_CHBX_Februar->isChecked());
            C_PSBT_DatumBerechnen->setEnabled(!C_CHBX_Februar->isChecked());
            if (C_CHBX_Februar->isChecked())
                fokus = C_CHBX_Februar;
            break;
        case BlockSeitXJahren:
            an({C_LB_Text2, C_EDTX_Text2, C_LB_Text3});
            C_LB_Text2->setToolTip(QStringLiteral("Es wird ein Leerzeichen gefolgt von einer Zahl ausgegeben. Bei "
                                                  "leerem ersten Teil entfällt das Leerzeichen."));
            // The second text part is enabled now and joins the alarm search. The time is
            // recomputed unless the alarm is already switched on.
            if (!C_CHBX_Alarm->isChecked())
                C_EDTX_Text1Change();
            break;
        case BlockAlleXTage:
        case BlockAlleXMonate: {
            an({C_LB_Wiederholung, C_EDTX_Tage, C_UpDown_Tage, C_RDBT_Tag, C_RDBT_Woche});
            const bool tage = b == BlockAlleXTage;
            // The same two buttons stand for days and weeks, or for months and years. Only the
            // twin texts and tooltips change. The chosen button and the number stay.
            C_STTX_Tag->setText(tage ? QStringLiteral("&Tag(e)") : QStringLiteral("&Monat(e)"));
            C_STTX_Woche->setText(tage ? QStringLiteral("&Wochen(n)") : QStringLiteral("&Jahre(n)"));
            C_RDBT_Tag->setToolTip(tage ? QStringLiteral("Doppelklick rechnet Wiederholungswert in Tage um.")
                                        : QStringLiteral("Doppelklick rechnet Wiederholungswert in Monate um."));
            C_RDBT_Woche->setToolTip(tage ? QStringLiteral("Doppelklick rechnet Wiederholungswert in ganze Wochen um.")
                                          : QStringLiteral("Doppelklick rechnet Wiederholungswert in ganze Jahre um."));
            // The twins also handle double-clicks, so they show the same hint as their buttons.
            C_STTX_Tag->setToolTip(C_RDBT_Tag->toolTip());
            C_STTX_Woche->setToolTip(C_RDBT_Woche->toolTip());
            break;
        }
        case BlockFerien:
            an({C_LB_Ferienende, C_DTP_Ferienende, C_PSBT_FerienendeBerechnen});
            break;
        case BlockTodestage:
            an({C_CHBX_GebJahr, C_LB_Text3, C_EDTX_Text2});
            C_DTP_Datum->setDisplayFormat(C_CHBX_GebJahr->isChecked() ? kFormatKurz : kFormatLang);
            C_LB_Text1->setText(QStringLiteral("Name"));
            C_EDTX_Text1->setPlaceholderText(QStringLiteral("Bitte geben Sie den Namen der verstorbenen Person ein."));
            C_LB_Text3->setText(QStringLiteral("Alter"));
            C_EDTX_Text2->setToolTip(QStringLiteral("Es kann optional das Alter der verstorbenen Person inkl. Zusatz "
                                                    "Jahren/Monaten vorgegeben werden."));
            if (!C_CHBX_Alarm->isChecked())
                C_EDTX_Text1Change();
            break;
        default:
            break;
        }
    } else {
        m_meldungen.melden(Boxart::Warnung, QStringLiteral("Unbekannter Vetlonblock in "
                                                           "C_CMBX_VetlonBlockChange. Bitte den "
                                                           "Programmierer informieren."));
    }
    // If the date was already disabled, for example when the block has no date, fokus stays null
    // and nothing moves.
    if (fokusAufDatum && fokus)
        fokus->setFocus();

    // No validity period for holidays and one-time appointments.
    const bool zeitraum = b != BlockFerien && b != BlockEinmalig;
    // An unknown block (b empty) differs from both, so it leaves the period enabled.
    if (!zeitraum)
        C_CHBX_Zeitraum->setChecked(false);
    C_CHBX_Zeitraum->setEnabled(zeitraum);
    // Exception days are offered for every block except the one-time block.
    C_PSBT_Ausnahmen->setEnabled(b != BlockEinmalig);
}

void TC_FORM_VEingabe::fokus(const QString& feld)
{
    if (feld.isEmpty())
        return;
    // Finds the widget by object name. This is why every field above gets one. zeileBauen reports
    // its findings with such a name.
    if (auto* w = findChild<QWidget*>(feld))
        w->setFocus();
}

Eintragswerte TC_FORM_VEingabe::werte() const
{
    Eintragswerte w;
    // The block comes from V_IN_Blockart, not from the combo. After an unknown index, it is still
    // the last valid block.
    w.block = V_IN_Blockart;
    w.datum = C_DTP_Datum->date();
    w.jahrUnbekannt = C_CHBX_GebJahr->isChecked();
    w.letzterFebruar = C_CHBX_Februar->isChecked();
    // The list fields are stored as raw indexes, such as 0 for the first weekday or for "in jedem
    // Monat". The two number fields are passed on as unchecked text.
    w.wochentag = C_CMBX_WoTag->currentIndex();
    w.xterTag = C_CMBX_xterTag->currentIndex();
    w.vomMonatsende = C_CHBX_Vorzeichen->isChecked();
    w.xterWoTag = C_CMBX_xterWoTag->currentIndex();
    w.monat = C_CMBX_Monat->currentIndex();
    w.tage2 = C_EDTX_Tage2->text();
    w.nach = C_RDBT_nach->isChecked();
    w.tage = C_EDTX_Tage->text();
    w.zweiteEinheit = C_RDBT_Woche->isChecked();
    w.ferienende = C_DTP_Ferienende->date();
    w.text1 = C_EDTX_Text1->text();
    w.text2 = C_EDTX_Text2->text();
    w.ferien = C_CHBX_Ferien->isChecked();
    // A period counts only while its box can be used, so holidays and one-time entries never carry
    // one.
    w.zeitraum = C_CHBX_Zeitraum->isChecked() && C_CHBX_Zeitraum->isEnabled();
    w.beginn = C_DTP_Beginn->date();
    w.ende = C_DTP_Ende->date();
    w.alarm = C_CHBX_Alarm->isChecked();
    w.alarmzeit = C_DTP_Alarm->time();
    w.farbe = C_CMBX_Farbe->currentIndex();
    w.ausnahmetage = V_ST_Ausnahmetage;
    w.deaktiviert = C_CHBX_Deaktiviert->isChecked();
    return w;
}

void TC_FORM_VEingabe::C_PSBT_OKClick()
{
    // The focus moves to OK first. Only a number field that had the focus is left now (OK from
    // the keyboard) and gets its exit check here, once; a field left earlier had it then.
    QWidget* fokusVorher = focusWidget();
    {
        // Moving the focus makes the number fields emit editingFinished. The blockers stop that
        // signal, so the check below runs once and not twice.
        const QSignalBlocker a(C_EDTX_Tage), b(C_EDTX_Tage2);
        C_PSBT_OK->setFocus();
    }
    // A failed check stops OK, and the field keeps its selected text for correction. The check
    // applies only to the blocks that use that field.
    if (fokusVorher == C_EDTX_Tage && (V_IN_Blockart == BlockAlleXTage || V_IN_Blockart == BlockAlleXMonate) && C_EDTX_TageExit())
        return;
    if (fokusVorher == C_EDTX_Tage2 && V_IN_Blockart == BlockXWoTag && C_EDTX_Tage2Exit())
        return;
    const QDateTime jetzt = m_uhr.jetzt();
    const std::optional<QString> zeile = zeileBauen(werte(), jetzt.date(), jetzt.time(), [this](const Befund& b) {
        // Stays IDOK for information and warnings, so those return false, just as a No to a
        // question does. Only IDYES returns true.
        int antwort = IDOK;
        if (b.art == Befund::Art::Frage)
            antwort = m_meldungen.melden(Boxart::Warnung, b.text, Knoepfe::JaNein);
        else
            m_meldungen.melden(b.art == Befund::Art::Information ? Boxart::Information : Boxart::Warnung, b.text);
        const bool ja = antwort == IDYES;
        if (!ja)
            fokus(b.feld);
        return ja;
    });
    if (!zeile)
        return;
    // m_zeile holds the result for the caller once the dialog is accepted.
    m_zeile = *zeile;
    accept();
}

bool TC_FORM_VEingabe::C_EDTX_TageExit()
{
    // Whether the unit is weeks or years matters for the check. The field is rewritten with the
    // text the check returns, even when the text is accepted.
    const Zahlpruefung p = intervallPruefen(C_EDTX_Tage->text(), V_IN_Blockart, C_RDBT_Woche->isChecked());
    C_EDTX_Tage->setText(p.text);
    if (p.meldung) {
        m_meldungen.melden(Boxart::Warnung, *p.meldung);
        C_EDTX_Tage->setFocus();
        C_EDTX_Tage->selectAll();
        return true;
    }
    // A hint warns but accepts the value: it returns false, so OK continues.
    if (p.hinweis)
        m_meldungen.melden(Boxart::Warnung, *p.hinweis);
    return false;
}

bool TC_FORM_VEingabe::C_EDTX_Tage2Exit()
{
    const Zahlpruefung p = tagesabstandPruefen(C_EDTX_Tage2->text());
    // Checks the weekday distance. Unlike C_EDTX_TageExit it has no second, advisory message.
    C_EDTX_Tage2->setText(p.text);
    if (p.meldung) {
        m_meldungen.melden(Boxart::Warnung, *p.meldung);
        C_EDTX_Tage2->setFocus();
        C_EDTX_Tage2->selectAll();
        return true;
    }
    return false;
}

int TC_FORM_VEingabe::intervall() const
{
    bool ok = false;
    const int n = C_EDTX_Tage->text().trimmed().toInt(&ok);
    // Text that is not a number counts as 1. For example, "" gives 1 and " 12 " gives 12.
    return ok ? n : 1;
}

void TC_FORM_VEingabe::C_RDBT_TagClick()
{
    const QSignalBlocker sperre(C_UpDown_Tage);
    // Restores the range that the week or year unit lowered. The blocker keeps setValue from
    // writing the number back into the field.
    C_UpDown_Tage->setMaximum(999);
    C_UpDown_Tage->setValue(intervall());
}

void TC_FORM_VEingabe::C_RDBT_WocheClick()
{
    {
        // A lower limit must not rewrite the typed number: the advice below leaves it to the user.
        const QSignalBlocker sperre(C_UpDown_Tage);
        C_UpDown_Tage->setMaximum(hoechsteGrosseEinheiten(V_IN_Blockart));
    }
    // Example: the value is still in days when the user picks weeks. Any advice depends on the
    // typed number and the block, and the number itself is left unchanged.
    if (const std::optional<QString> h = einheitHinweis(intervall(), V_IN_Blockart))
        m_meldungen.melden(Boxart::Warnung, *h);
}

void TC_FORM_VEingabe::C_RDBT_TagDblClick()
{
    // Converts the current number to days or months. If the conversion warns, the warning is shown
    // and the converted number is still used.
    const Umrechnung u = inKleineEinheit(intervall(), V_IN_Blockart);
    if (u.warnung)
        m_meldungen.melden(Boxart::Warnung, *u.warnung);
    C_EDTX_Tage->setText(QString::number(u.zahl));
    // Checks the button in code, which emits no clicked, so the range update is called directly.
    C_RDBT_Tag->setChecked(true);
    C_RDBT_TagClick();
}

void TC_FORM_VEingabe::C_RDBT_WocheDblClick()
{
    // Converts to whole weeks or years. C_RDBT_WocheClick then lowers the range and may add its
    // advice.
    C_EDTX_Tage->setText(QString::number(inGrosseEinheit(intervall(), V_IN_Blockart)));
    C_RDBT_Woche->setChecked(true);
    C_RDBT_WocheClick();
}

bool TC_FORM_VEingabe::eventFilter(QObject* obj, QEvent* e)
{
    // Not consumed: the list still handles the move itself.
    if (C_LSBX_Feiertage && e->type() == QEvent::MouseMove && obj == C_LSBX_Feiertage->viewport())
        C_LSBX_FeiertageMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
    // A static text is enabled exactly while its box is.
    if (e->type() == QEvent::EnabledChange) {
        if (QWidget* z = m_zwillinge.value(obj))
            z->setEnabled(static_cast<QWidget*>(obj)->isEnabled());
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (obj == C_RDBT_Tag || obj == C_STTX_Tag) {
            C_RDBT_TagDblClick();
            // Consumed, so the radio button does not also run its own double-click handling.
            return true;
        }
        if (obj == C_RDBT_Woche || obj == C_STTX_Woche) {
            C_RDBT_WocheDblClick();
            return true;
        }
    }
    return Dialograhmen::eventFilter(obj, e);
}

void TC_FORM_VEingabe::C_EDTX_Text1Change()
{
    // Alarm option 3 turns off reading a time from the description. The typed text then never
    // changes the alarm.
    if (V_WD_Alarmoptionen == 3)
        return;
    QString text = C_EDTX_Text1->text();
    // The second part counts only while it is enabled, which is in the SeitXJahren and Todestage
    // blocks.
    if (C_EDTX_Text2->isEnabled())
        text += u'|' + C_EDTX_Text2->text();
    const std::optional<int> minuten = alarmzeitAusText(text, V_IN_AlarmMinuten);
    if (!minuten)
        return;
    // Minutes since midnight become the time. For example, 570 gives 9:30.
    C_DTP_Alarm->setTime(QTime(*minuten / 60, *minuten % 60, 0, 1));
    // With option 1 the box is ticked as well. Otherwise only the proposed time changes.
    if (V_WD_Alarmoptionen == 1)
        C_CHBX_Alarm->setChecked(true);
}

void TC_FORM_VEingabe::C_DTP_FeiertagsjahrChange()
{
    TC_FORM_Editor::P_Feiertage(C_LSBX_Feiertage, C_DTP_Feiertagsjahr->value());
    // Every name in full: the list is as wide as its longest entry, and stays so for other
    // years, so that the dialog does not jump.
    const int breite = C_LSBX_Feiertage->sizeHintForColumn(0) + 2 * C_LSBX_Feiertage->frameWidth()
                       + C_LSBX_Feiertage->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, C_LSBX_Feiertage);
    // The width only grows. A year with shorter names keeps the earlier width.
    if (breite > C_LSBX_Feiertage->minimumWidth())
        C_LSBX_Feiertage->setMinimumWidth(breite);
}

void TC_FORM_VEingabe::C_DTP_DatumChange()
{
    // The year of the day-and-month blocks is artificial.
    if (blockart(V_IN_Blockart).datumsform == Datumsform::TagMonat)
        return;
    // Read before the update, so the year comparison below can see a change of year.
    const QDate vorher = datumAusTag(V_IN_Startdatum);
    const QDate d = C_DTP_Datum->date();
    V_IN_Startdatum = tagAusDatum(d);
    // Before the first show, only the start date is tracked. FormShow sets the holiday year
    // itself.
    if (!m_gezeigt)
        return;
    // The blocker and the year test refill the list only when the year really changed, not on
    // every day change.
    const QSignalBlocker sperre(C_DTP_Feiertagsjahr);
    C_DTP_Feiertagsjahr->setValue(d.year());
    if (d.year() != vorher.year())
        C_DTP_FeiertagsjahrChange();
}

void TC_FORM_VEingabe::C_LSBX_FeiertageDblClick()
{
    QListWidgetItem* eintrag = C_LSBX_Feiertage->currentItem();
    // Takes over a holiday only while the date can be edited, and only with a current item.
    if (!C_DTP_Datum->isEnabled() || !eintrag)
        return;
    // The entry's first six characters, in "dd.MM." form, plus the shown holiday year are read as
    // a full date. Text that does not parse that way leaves the date unchanged.
    const QDate d = QDate::fromString(eintrag->text().left(6) + QString::number(C_DTP_Feiertagsjahr->value()),
                                      QStringLiteral("dd.MM.yyyy"));
    if (d.isValid())
        C_DTP_Datum->setDate(d);
}

// Sets the list's tooltip to the entry under the mouse, from its thirteenth character on, followed
// by `anhang`. `gemerkt` holds the last row so the tooltip is set only once per row.
void feiertagHinweis(QListWidget* liste, const QPoint& lage, int& gemerkt, const QString& anhang)
{
    QListWidgetItem* eintrag = liste->itemAt(lage);
    const int index = eintrag ? liste->row(eintrag) : -1;
    // Off any entry, the tip is hidden and the row is reset to -1, so coming back to the same
    // entry sets its text again.
    if (!eintrag) {
        QToolTip::hideText();
        gemerkt = index;
        return;
    }
    if (index == gemerkt)
        return;
    liste->setToolTip(eintrag->text().mid(12) + anhang);
    // The old tip is hidden so the new text appears on the next hover and not the previous entry's
    // text.
    QToolTip::hideText();
    gemerkt = index;
}

void TC_FORM_VEingabe::C_LSBX_FeiertageMouseMove(const QPoint& lage)
{
    feiertagHinweis(C_LSBX_Feiertage, lage, m_hinweisIndex,
                    QStringLiteral(" per Doppelklick als Datum für den aktuellen Vetlon übernehmen."));
}


void TC_FORM_VEingabe::C_PSBT_AusnahmenClick()
{
    // The exception days are edited on a copy in the dialog. Only an accepted dialog replaces
    // V_ST_Ausnahmetage.
    TC_FORM_Ausnahmen dialog(this, m_meldungen, m_uhr);
    dialog.laden(V_ST_Ausnahmetage);
    if (dialog.exec() == QDialog::Accepted)
        V_ST_Ausnahmetage = dialog.ergebnis;
    // Runs in both cases, so the button is bold exactly while exception days exist.
    ausnahmenHervorheben(!V_ST_Ausnahmetage.isEmpty());
}

void TC_FORM_VEingabe::ausnahmenHervorheben(bool an)
{
    // From the dialog's font each time: a face without bold is drawn bold by a stand-in.
    QFont schrift = font();
    schrift.setBold(an);
    C_PSBT_Ausnahmen->setFont(zeichenschrift(schrift));
}

void TC_FORM_VEingabe::C_PSBT_VetlonblockClick()
{
    // The finder gets the current block, or no block if the combo index is unknown.
    TC_FORM_VB_ermitteln finder(this, blocknamenListe(), dateiblockNr(C_CMBX_VetlonBlock->currentIndex()));
    if (finder.exec() == QDialog::Accepted)
        C_CMBX_VetlonBlock->setCurrentIndex(blocknummer(finder.V_WD_gewaehlterBlock));
    // Needed even after a cancel. setCurrentIndex does not emit activated, so the block setup has
    // to be run here.
    C_CMBX_VetlonBlockChange();
}

void TC_FORM_VEingabe::C_PSBT_AlarmeinstellungenClick()
{
    TC_FORM_Eingabe eingabe(this, m_meldungen, m_uhr);
    // A cancelled settings dialog changes nothing: no new alarm time and nothing is written.
    if (!eingabe.AlarmEinstellungen(V_IN_AlarmMinuten, V_WD_Alarmoptionen))
        return;
    // Applies the new options and minutes to the text at once. Under option 3 this leaves the
    // alarm as it is.
    C_EDTX_Text1Change();
    if (m_einstellungen) {
        m_einstellungen->werte.V_WD_Alarmoptionen = V_WD_Alarmoptionen;
        m_einstellungen->werte.V_IN_AlarmMinuten = V_IN_AlarmMinuten;
        // Keeps the stored presets equal to the dialog's values, so the next entry dialog starts
        // with them.
        m_einstellungen->P_WriteIni(nullptr, nullptr, QStringLiteral("Alarm"));
    }
}

} // namespace vetlon
