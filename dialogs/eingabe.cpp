// The multi-purpose input dialog.
#include "dialogs/datumsfeld.h"
#include "dialogs/eingabe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "evaluation/auswertung.h"
#include "evaluation/tagnummer.h"
#include "dialogs/datumsberechnung.h"
#include "settings/einstellungen.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"

namespace vetlon {

namespace {
// The range the date picker offers. datumVorbelegen refuses dates outside it, and the picker is
// given the same bounds.
const QDate kPickerMinimum(1753, 1, 1);
const QDate kPickerMaximum(9998, 12, 31);

// Builds the warning for text that does not parse: the given opening, the text in quotes, the
// verdict, a blank line and the request to correct it.
QString keineGanzeZahl(const QString& anfang, const QString& text)
{
    return anfang + QLatin1Char('"') + text + QLatin1Char('"') + QStringLiteral(" ist keine ") +
           QStringLiteral("(gültige) ganze Zahl.") + QStringLiteral("\r\r") +
           QStringLiteral("Bitte korrigieren sie die Zahl !");
}

void benennen(QWidget* w, const char* name) { w->setObjectName(QLatin1String(name)); }

// A radio button with the twin label that carries its text.
void radio(const char* name, const char* twin, int tag, QWidget* eltern, QRadioButton*& rb, Zwillingstext*& tx)
{
    // The twin text is bound to this button, so clicking it selects and focuses the button. Each
    // mode sets its text later. As buddy, the button also takes the focus from an access key in
    // that text.
    rb = new QRadioButton(eltern);
    benennen(rb, name);
    setzeTag(rb, tag);
    tx = new Zwillingstext(QString(), Zwillingstext::Art::Gebunden, eltern, rb);
    benennen(tx, twin);
    tx->setBuddy(rb);
}
} // namespace

// The two fixed theme pages URL_Auswahl offers as its first and second choice.
QString themenseiteFirefox() { return QStringLiteral("https://addons.mozilla.org/de/firefox/themes/"); }
QString themenseiteThunderbird()
{
    return QStringLiteral("https://addons.thunderbird.net/de/thunderbird/static-themes/");
}

UrlErgaenzung urlErgaenzen(const QString& text)
{
    UrlErgaenzung e;
    e.adresse = text;
    QString hinweisCom;
    const int www = text.indexOf(QStringLiteral("www."));
    const QString host = www >= 0 ? text.mid(www + 4) : text;
    if (!host.contains(QLatin1Char('.'))) {
        e.adresse += QStringLiteral(".com");
        hinweisCom = QStringLiteral("Die eingegebene freie URL wurde am Ende um .com erweitert.");
    }
    bool bekannt = false;
    // The known starts are checked, ignoring case, on the text as typed, not on the address
    // already extended by ".com".
    for (const char* anfang : {"http://", "https://", "www.", "ftp://"})
        bekannt = bekannt || text.startsWith(QLatin1String(anfang), Qt::CaseInsensitive);
    if (!bekannt) {
        e.adresse.prepend(QStringLiteral("www."));
        e.hinweis = QStringLiteral("Der eingegebenen URL wurde ein www. vorangestellt.");
        if (!hinweisCom.isEmpty())
            e.hinweis += QStringLiteral("\r\r") + hinweisCom;
    } else {
        // With a known start only the ".com" note can remain. An empty hint means the address was
        // not changed.
        e.hinweis = hinweisCom;
    }
    return e;
}

TC_FORM_Eingabe::TC_FORM_Eingabe(QWidget* owner, Meldungen& meldungen, const Uhr& uhr)
    : Dialograhmen(owner), m_meldungen(meldungen), m_uhr(uhr)
{
    // Every control of every mode is built once, here. Each mode later shows and places the ones
    // it needs. They must all exist before verbinden connects them and before the combo box is
    // named as a colour target.
    setObjectName(QStringLiteral("C_FORM_Eingabe"));
    beschriftungenAnlegen();
    eingabefelderAnlegen();
    auswahlAnlegen();
    biorhythmusAnlegen();
    alarmzeitAnlegen();
    knoepfeAnlegen();
    verbinden();

    // The state combo box does not take the dialog's colours by itself, so the frame colours it
    // directly.
    setzeFarbziele({C_CMBX_Bundesland});
}

void TC_FORM_Eingabe::beschriftungenAnlegen()
{
    QWidget* f = inhalt();
    C_LB_Eingabe1 = new QLabel(f);
    benennen(C_LB_Eingabe1, "C_LB_Eingabe1");
    C_LB_Eingabe2 = new QLabel(f);
    benennen(C_LB_Eingabe2, "C_LB_Eingabe2");
    C_LB_Hinweis = new QLabel(f);
    benennen(C_LB_Hinweis, "C_LB_Hinweis");
    C_LB_Bundesland = new QLabel(f);
    benennen(C_LB_Bundesland, "C_LB_Bundesland");
}

void TC_FORM_Eingabe::eingabefelderAnlegen()
{
    QWidget* f = inhalt();
    C_EDTX_Eingabe = new QLineEdit(f);
    benennen(C_EDTX_Eingabe, "C_EDTX_Eingabe");
    // Nine characters keep any digit string within int range (999999999 at most), so a failed
    // parse in zahlEingabe only comes from characters that are not digits.
    C_EDTX_Eingabe->setMaxLength(9);

    C_DTP_Datum = new Datumsfeld(m_meldungen, f);
    benennen(C_DTP_Datum, "C_DTP_Datum");
    C_DTP_Datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    C_DTP_Datum->setCalendarPopup(true);
    C_DTP_Datum->setDateRange(kPickerMinimum, kPickerMaximum);
    // The picker starts on today's date from the clock, and modes that cannot preset a date keep
    // it.
    C_DTP_Datum->setDate(m_uhr.jetzt().date());

    C_PSBT_DatumBerechnen = new QPushButton(QStringLiteral("..."), f);
    benennen(C_PSBT_DatumBerechnen, "C_PSBT_DatumBerechnen");
}

void TC_FORM_Eingabe::auswahlAnlegen()
{
    QWidget* f = inhalt();
    radio("C_RDBT_1", "C_STTX_RDBT_1", 1, f, C_RDBT_1, C_STTX_RDBT_1);
    radio("C_RDBT_2", "C_STTX_RDBT_2", 2, f, C_RDBT_2, C_STTX_RDBT_2);
    radio("C_RDBT_3", "C_STTX_RDBT_3", 3, f, C_RDBT_3, C_STTX_RDBT_3);

    C_CMBX_Bundesland = new QComboBox(f);
    benennen(C_CMBX_Bundesland, "C_CMBX_Bundesland");
    C_EDTX_FreieURL = new QLineEdit(f);
    benennen(C_EDTX_FreieURL, "C_EDTX_FreieURL");
    // The filter lets eventFilter see the field getting the focus.
    C_EDTX_FreieURL->installEventFilter(this);  // typing into it chooses it
}

void TC_FORM_Eingabe::biorhythmusAnlegen()
{
    QWidget* f = inhalt();
    C_GRBX_Bio = new QGroupBox(f);
    benennen(C_GRBX_Bio, "C_GRBX_Bio");
    C_STTX_Bio = new QLabel(QStringLiteral("Optionen (de)aktivieren"), C_GRBX_Bio);
    benennen(C_STTX_Bio, "C_STTX_Bio");
    C_STTX_Bio->setGeometry(8, 0, 200, 16);
    // Each check box sits at x 10 and its bound twin text at x 30 on the same row. The tags 1 to 3
    // pair them inside the group.
    const auto check = [&](const char* name, const char* twin, int tag, const QString& text, int oben,
                           QCheckBox*& cb, Zwillingstext*& tx) {
        cb = new QCheckBox(C_GRBX_Bio);
        benennen(cb, name);
        setzeTag(cb, tag);
        cb->setGeometry(10, oben, 18, 18);
        tx = new Zwillingstext(text, Zwillingstext::Art::Gebunden, C_GRBX_Bio, cb);
        benennen(tx, twin);
        tx->setGeometry(30, oben, 240, 18);
    };
    check("C_CHBX_VbBiorhythmus", "C_STTX_VbBiorhythmus", 1, QStringLiteral("Vetlonblock Biorhythmus"), 20,
          C_CHBX_VbBiorhythmus, C_STTX_VbBiorhythmus);
    check("C_CHBX_Biorhythmogramm", "C_STTX_Biorhythmogramm", 2, QStringLiteral("Biorhythmogramm"), 40,
          C_CHBX_Biorhythmogramm, C_STTX_Biorhythmogramm);
    check("C_CHBX_BiorhythmogrammStrecken", "C_STTX_BiorhythmogrammStrecken", 3,
          QStringLiteral("Biorhythmogramm strecken"), 60, C_CHBX_BiorhythmogrammStrecken,
          C_STTX_BiorhythmogrammStrecken);
}

void TC_FORM_Eingabe::alarmzeitAnlegen()
{
    QWidget* f = inhalt();
    C_GRBX_Alarmzeitoptionen = new QGroupBox(f);
    benennen(C_GRBX_Alarmzeitoptionen, "C_GRBX_Alarmzeitoptionen");
    C_STTX_Alarmzeitoptionen = new QLabel(QStringLiteral("Alarmzeitoptionen"), C_GRBX_Alarmzeitoptionen);
    benennen(C_STTX_Alarmzeitoptionen, "C_STTX_Alarmzeitoptionen");
    C_STTX_Alarmzeitoptionen->setGeometry(8, 0, 200, 16);
    auto* alarmText = new QLabel(QStringLiteral("Alarm"), C_GRBX_Alarmzeitoptionen);
    alarmText->setGeometry(10, 24, 34, 20);
    C_CMBX_Alarm = new QComboBox(C_GRBX_Alarmzeitoptionen);
    benennen(C_CMBX_Alarm, "C_CMBX_Alarm");
    // The box is editable so that any minute count can be typed. NoInsert keeps typed values out
    // of the list, and the length limit of 4 is enough for the largest value AlarmEinstellungen
    // accepts.
    C_CMBX_Alarm->setEditable(true);
    C_CMBX_Alarm->setInsertPolicy(QComboBox::NoInsert);
    C_CMBX_Alarm->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                            QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("60")});
    C_CMBX_Alarm->lineEdit()->setMaxLength(4);
    C_CMBX_Alarm->setGeometry(46, 22, 56, 23);
    auto* minutenText = new QLabel(QStringLiteral("Minuten"), C_GRBX_Alarmzeitoptionen);
    minutenText->setGeometry(106, 24, 50, 20);
    // Radio buttons are exclusive only among siblings, so placing "vor" and "nach" in the group
    // keeps them apart from the mode's radio buttons 1 to 3 on the content widget.
    radio("C_RDBT_vor", "C_STTX_RDBT_vor", 4, C_GRBX_Alarmzeitoptionen, C_RDBT_vor, C_STTX_RDBT_vor);
    radio("C_RDBT_nach", "C_STTX_RDBT_nach", 5, C_GRBX_Alarmzeitoptionen, C_RDBT_nach, C_STTX_RDBT_nach);
    C_STTX_RDBT_vor->setText(QStringLiteral("vor"));
    C_STTX_RDBT_nach->setText(QStringLiteral("nach"));
    C_RDBT_vor->setToolTip(QStringLiteral("Alarmzeit x Minuten vor der Vetlonzeit setzen."));
    C_RDBT_nach->setToolTip(QStringLiteral("Alarmzeit x Minuten nach der Vetlonzeit setzen."));
    C_RDBT_vor->setGeometry(160, 16, 18, 18);
    C_STTX_RDBT_vor->setGeometry(178, 16, 40, 18);
    C_RDBT_nach->setGeometry(160, 34, 18, 18);
    C_STTX_RDBT_nach->setGeometry(178, 34, 40, 18);
    auto* vetlonzeitText = new QLabel(QStringLiteral("der Vetlonzeit."), C_GRBX_Alarmzeitoptionen);
    vetlonzeitText->setGeometry(10, 48, 120, 18);
}

void TC_FORM_Eingabe::knoepfeAnlegen()
{
    QWidget* f = inhalt();
    C_PSBT_Ok = new QPushButton(QStringLiteral("&OK"), f);
    benennen(C_PSBT_Ok, "C_PSBT_Ok");
    // As default button, OK is pressed when Enter comes from a field, through the frame's key
    // rules.
    C_PSBT_Ok->setDefault(true);
    C_PSBT_Abbruch = new QPushButton(QStringLiteral("&Abbrechen"), f);
    benennen(C_PSBT_Abbruch, "C_PSBT_Abbruch");
}

void TC_FORM_Eingabe::verbinden()
{
    connect(C_PSBT_Ok, &QPushButton::clicked, this, &QDialog::accept);
    // The frame ends the dialog on Cancel as it does on Esc, so no click handler is connected
    // here.
    setzeAbbrechen(C_PSBT_Abbruch);
    connect(C_PSBT_DatumBerechnen, &QPushButton::clicked, this, [this] { C_PSBT_DatumBerechnenClick(); });
}

// Fixes the content at this client size. An outer height of 0 makes entwurfImRahmen return the
// design unchanged.
void TC_FORM_Eingabe::setzeClient(int breite, int hoehe)
{
    m_aussenhoehe = 0;
    inhalt()->setMinimumSize(breite, hoehe);
    resize(breite, hoehe);
}

void TC_FORM_Eingabe::setzeGroesse(int clientBreite, int hoehe)
{
    // The width is a client width but the height is an outer height. entwurfImRahmen takes the
    // frame's top and bottom from it: with margins of 31 and 8, an outer height of 149 leaves a
    // client height of 110.
    m_aussenhoehe = hoehe;
    // The controls alone set the least height: the title bar takes its part of the rest.
    inhalt()->setMinimumSize(clientBreite, 0);
    resize(entwurfImRahmen(QSize(clientBreite, hoehe), rahmenraender(*this)));
}

QSize TC_FORM_Eingabe::entwurfImRahmen(QSize entwurf, const QMargins& raender) const
{
    // The frame calls this while fitting, when the real title bar and borders are known.
    if (m_aussenhoehe <= 0)
        return entwurf;
    return QSize(entwurf.width(), m_aussenhoehe - raender.top() - raender.bottom());
}

void TC_FORM_Eingabe::zeigen(QWidget* w, const QRect& lage, const QString& hinweis)
{
    w->setGeometry(lage);
    // A null hint leaves the tooltip alone. Because P_initialisieren cleared it, the control then
    // shows no tooltip.
    if (!hinweis.isNull())
        w->setToolTip(hinweis);
    w->show();
}

void TC_FORM_Eingabe::P_initialisieren()
{
    // Resets the dialog to the default 268 by 149 frame with OK and Cancel at y 82. It lifts size
    // limits that URL_Auswahl or showEvent may have set. Loose labels are emptied and every other
    // direct control is hidden, so each mode starts blank and shows only what it places.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setzeGroesse(268, 149);
    V_IN_Clienthoehe = height();
    C_PSBT_Ok->setGeometry(16, 82, 108, 25);
    C_PSBT_Abbruch->setGeometry(144, 82, 108, 25);
    // findChildren searches recursively, so nested parts are sorted out by the parent check below.
    for (QObject* o : inhalt()->findChildren<QObject*>()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == C_PSBT_Ok || w == C_PSBT_Abbruch)
            continue;
        if (w->parentWidget() != inhalt())
            continue;  // parts of a combo box, a date picker or a group
        // Twin texts are left out here: they are hidden like ordinary controls, and each mode sets
        // their text. Plain labels stay visible but empty and without size.
        if (auto* l = qobject_cast<QLabel*>(w); l && !qobject_cast<Zwillingstext*>(w)) {
            l->clear();
            // Without a place of its own the empty label would take the width of its text.
            l->setGeometry(0, 0, 0, 0);
            continue;
        }
        // These are only hidden; their tooltips are left as they were.
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w)) {
            w->hide();
            continue;
        }
        w->hide();
        // Clearing the tooltip keeps a hint from the previous mode from showing in the next one.
        w->setToolTip(QString());
    }
}

bool TC_FORM_Eingabe::F_ModalOk()
{
    // Each call runs the modal loop again, so the modes can reopen the dialog after a warning.
    // Only OK or Enter count as accepted; Esc, Cancel and closing give false.
    return exec() == QDialog::Accepted;
}

void TC_FORM_Eingabe::warnung(const QString& text)
{
    Box b;
    b.art = Boxart::Warnung;
    b.text = text;
    // A warning box with the standard sound, used for every refused entry.
    m_meldungen.melden(Ton::Standard, b);
}

bool TC_FORM_Eingabe::zahlEingabe(int& wert, const std::function<bool(int)>& pruefen)
{
    // The loop reopens the dialog with the field's text selected until a number passes pruefen, or
    // returns false on cancel. Surrounding blanks are ignored, so " 12 " gives 12, while "1e3"
    // gives the "no whole number" warning. wert is set before pruefen runs, so after a refused
    // number and a cancel it holds that number.
    for (;;) {
        C_EDTX_Eingabe->setFocus();
        C_EDTX_Eingabe->selectAll();
        if (!F_ModalOk())
            return false;
        const QString text = C_EDTX_Eingabe->text();
        bool ok = false;
        const int n = text.trimmed().toInt(&ok);
        if (!ok) {
            warnung(keineGanzeZahl(QStringLiteral("Die eingegebene Zahl "), text));
            continue;
        }
        wert = n;
        if (pruefen(n))
            return true;
    }
}

bool TC_FORM_Eingabe::datumVorbelegen(int tag)
{
    // An invalid date, or one outside the picker's range, leaves the picker as it was and returns
    // false.
    const QDate d = datumAusTag(tag);
    if (!d.isValid() || d < kPickerMinimum || d > kPickerMaximum)
        return false;
    C_DTP_Datum->setDate(d);
    return true;
}

// ---- modes ----------------------------------------------------------------------------------------

bool TC_FORM_Eingabe::GebdatumHolen(Einstellungsspeicher& einstellungen)
{
    P_initialisieren();
    // The birth date mode needs a larger client area, 308 by 200, for the biorhythm group.
    setzeClient(308, 200);
    C_PSBT_Ok->setGeometry(16, 164, 108, 25);
    C_PSBT_Abbruch->setGeometry(144, 164, 108, 25);
    setWindowTitle(QStringLiteral("Geburtsdatum eingeben"));
    C_LB_Eingabe2->setText(QStringLiteral("Geburtsdatum: "));
    C_LB_Eingabe2->setGeometry(16, 8, 276, 17);
    zeigen(C_DTP_Datum, QRect(16, 26, 120, 23));
    zeigen(C_PSBT_DatumBerechnen, QRect(140, 26, 26, 23), QStringLiteral("Berechnung des Geburtsdatums."));
    zeigen(C_GRBX_Bio, QRect(16, 58, 276, 90));
    C_CHBX_VbBiorhythmus->setToolTip(QStringLiteral("Vetlonblock Biorhythmus (de)aktivieren und Einstellung speichern."));
    C_CHBX_Biorhythmogramm->setToolTip(QStringLiteral("Biorhythmogramm (de)aktivieren und Einstellung speichern."));
    C_CHBX_BiorhythmogrammStrecken->setToolTip(QStringLiteral("Biorhythmogramm strecken und Einstellung speichern."));

    // The main window's check items of the chart and the biorhythm block.
    auto punkt = [&einstellungen](const char* name) {
        // The main window's menu action of that name. The assert marks that it must exist.
        QAction* a = einstellungen.aktion(einstellungen.haupt, QLatin1String(name));
        Q_ASSERT(a);
        return a;
    };
    QAction* anzeigen = punkt("C_MItem_Biorhythmogramm_anzeigen");
    QAction* strecken = punkt("C_MItem_Biorhythmogramm_strecken");
    QAction* vetlonblock = punkt("C_MItem_Biorhythmus");
    // This is a reference into the evaluation options, so the assignment after OK changes the
    // stored birth date itself.
    int& geburtsdatum = einstellungen.auswertung().optionen.V_IN_Geburtsdatum;
    // With no birth date stored, the picker shows today and both the chart and the biorhythm block
    // are proposed switched on.
    const bool keines = geburtsdatum == kKeinGeburtsdatum;
    if (keines) {
        C_DTP_Datum->setDate(m_uhr.jetzt().date());
    } else if (!datumVorbelegen(geburtsdatum)) {
        C_DTP_Datum->setDate(m_uhr.jetzt().date());
        warnung(QStringLiteral("Das aktuelle Geburtsdatumdatum liegt außerhalb des Bereiches, der von der "
                               "Datumskomponente angezeigt werden kann.\rEs wird daher mit dem Tagesdatum vorbelegt."));
    }
    // The boxes mirror the menu's checks, apart from the proposal made when there is no birth
    // date.
    C_CHBX_Biorhythmogramm->setChecked(keines || anzeigen->isChecked());
    C_CHBX_BiorhythmogrammStrecken->setChecked(strecken->isChecked());
    C_CHBX_VbBiorhythmus->setChecked(keines || vetlonblock->isChecked());
    C_DTP_Datum->setFocus();

    if (!F_ModalOk())
        return false;
    // Nothing is stored on cancel. After OK the date goes into the options and the "Extras"
    // section is written.
    geburtsdatum = tagAusDatum(C_DTP_Datum->date());
    einstellungen.P_WriteIni(nullptr, nullptr, QStringLiteral("Extras"));
    // The "Anzeige" section is written only when the chart or stretch setting changed, while
    // "Biorhythmus" is always written. In each case the actions are updated before their section
    // is written.
    if (C_CHBX_Biorhythmogramm->isChecked() != anzeigen->isChecked() ||
        C_CHBX_BiorhythmogrammStrecken->isChecked() != strecken->isChecked()) {
        anzeigen->setChecked(C_CHBX_Biorhythmogramm->isChecked());
        strecken->setChecked(C_CHBX_BiorhythmogrammStrecken->isChecked());
        einstellungen.P_WriteIni(nullptr, nullptr, QStringLiteral("Anzeige"));
    }
    vetlonblock->setChecked(C_CHBX_VbBiorhythmus->isChecked());
    einstellungen.P_WriteIni(nullptr, nullptr, QStringLiteral("Biorhythmus"));
    return true;
}

bool TC_FORM_Eingabe::DatumHolen(int& V_IN_adatum)
{
    P_initialisieren();
    setWindowTitle(QStringLiteral("Auswertungsdatum"));
    C_LB_Eingabe2->setText(QStringLiteral("Auswertungsdatum: "));
    C_LB_Eingabe2->setGeometry(16, 12, 236, 17);
    zeigen(C_DTP_Datum, QRect(16, 32, 120, 23));
    zeigen(C_PSBT_DatumBerechnen, QRect(140, 32, 26, 23), QStringLiteral("Berechnung des Auswertungsdatums."));
    // When the day cannot be preset, the picker keeps its previous date and the user is told why.
    if (!datumVorbelegen(V_IN_adatum))
        warnung(QStringLiteral("Das aktuelle Auswertungsdatum liegt außerhalb des Bereiches, der von der "
                               "Datumskomponente angezeigt werden kann.\rEs kann daher nicht vorbelegt werden."));
    C_DTP_Datum->setFocus();
    const bool ok = F_ModalOk();
    // The date is written back even after a cancel. datumEingeben passes a copy for that reason,
    // so a cancel leaves the caller's day unchanged.
    V_IN_adatum = tagAusDatum(C_DTP_Datum->date());
    return ok;
}

bool TC_FORM_Eingabe::GeheZu(int& V_IN_zeile)
{
    P_initialisieren();
    setWindowTitle(QStringLiteral("Gehe zu"));
    C_LB_Eingabe2->setText(QStringLiteral("Gehe zu Zeile: "));
    C_LB_Eingabe2->setGeometry(16, 30, 150, 17);
    // Unlike the other number modes, the field starts empty rather than filled with the current
    // value.
    C_EDTX_Eingabe->clear();
    zeigen(C_EDTX_Eingabe, QRect(170, 26, 82, 23),
           QStringLiteral("Den Cursor an den Anfang dieser Zeilennummer setzen."));
    // Only negative lines are refused; 0 is accepted.
    return zahlEingabe(V_IN_zeile, [this](int n) {
        if (n >= 0)
            return true;
        warnung(QStringLiteral("Bitte geben sie keine negativen Werte vor!"));
        return false;
    });
}

bool TC_FORM_Eingabe::TimerSetzen(int& V_IN_Timer, QString& V_ST_Timerart)
{
    P_initialisieren();
    setWindowTitle(QStringLiteral("Timer setzen"));
    C_LB_Hinweis->setText(QStringLiteral("0 = Timer deaktivieren"));
    C_LB_Hinweis->setGeometry(122, 53, 144, 17);
    C_STTX_RDBT_1->setText(QStringLiteral("Vetlon &beenden (in Sekunden)"));
    C_STTX_RDBT_2->setText(QStringLiteral("Vetlon &minimieren (in Sekunden)"));
    zeigen(C_RDBT_1, QRect(16, 8, 18, 18));
    zeigen(C_STTX_RDBT_1, QRect(36, 8, 226, 18));
    zeigen(C_RDBT_2, QRect(16, 28, 18, 18));
    zeigen(C_STTX_RDBT_2, QRect(36, 28, 226, 18));
    // Any stored kind other than "Beenden" preselects minimising.
    C_EDTX_Eingabe->setText(QString::number(V_IN_Timer));
    zeigen(C_EDTX_Eingabe, QRect(36, 50, 80, 23), QStringLiteral("Bitte die Anzahl der Sekunden nach Programmstart vorgeben."));
    (V_ST_Timerart == QLatin1String("Beenden") ? C_RDBT_1 : C_RDBT_2)->setChecked(true);

    const bool ok = zahlEingabe(V_IN_Timer, [this](int n) {
        if (n < 0) {
            warnung(QStringLiteral("Bitte geben sie mindestens 0 Sekunden vor !"));
            return false;
        }
        // 0 switches the timer off and is taken as it is, and so is anything from 6 up. The values
        // 1 to 5 need a Yes: after No the dialog opens again. For example, 3 asks the question and
        // 6 does not.
        if (n == 0 || n > 5)
            return true;
        Box b;
        b.art = Boxart::Bestaetigung;
        b.knoepfe = Knoepfe::JaNein;
        b.text = QStringLiteral("Der vorgegebene Timerwert (\"") + QString::number(n) +
                 QStringLiteral("\") liegt unter 6 Sekunden.") + QStringLiteral("\r\r") +
                 QStringLiteral("Soll dieser kurze Zeitraum dennoch gesetzt werden?");
        return m_meldungen.melden(Ton::Standard, b) == IDYES;
    });
    // The kind is read from the buttons even after a cancel.
    V_ST_Timerart = C_RDBT_1->isChecked() ? QStringLiteral("Beenden") : QStringLiteral("Minimieren");
    return ok;
}

bool TC_FORM_Eingabe::AnzeigedauerSetzen(int& V_IN_dauer)
{
    P_initialisieren();
    setWindowTitle(QStringLiteral("Tooltipps"));
    C_LB_Eingabe2->setText(QStringLiteral("Anzeigedauer in Millisekunden: "));
    C_LB_Eingabe2->setGeometry(16, 30, 170, 17);
    C_LB_Hinweis->setText(QStringLiteral("z.B.: 2500 = 2,5 Sekunden"));
    C_LB_Hinweis->setGeometry(16, 58, 236, 17);
    C_EDTX_Eingabe->setText(QString::number(V_IN_dauer));
    zeigen(C_EDTX_Eingabe, QRect(190, 26, 62, 23), QStringLiteral("Anzeigedauer der Tooltipps in Millisekunden vorgeben."));
    return zahlEingabe(V_IN_dauer, [this](int n) {
        if (n >= 1 && n <= 60000)
            return true;
        warnung(QStringLiteral("Bitte geben sie mindestens 1 und maximal 60000 Millisekunden vor !"));
        return false;
    });
}

bool TC_FORM_Eingabe::FerienImportieren(QString& V_ST_bundesland, bool& V_BL_name, int& V_WD_Bundesland,
                                        bool& V_BL_Bundeslandname)
{
    P_initialisieren();
    setzeGroesse(408, 149);
    C_PSBT_Ok->setGeometry(40, 82, 108, 25);
    C_PSBT_Abbruch->setGeometry(170, 82, 108, 25);
    setWindowTitle(QStringLiteral("Ferien importieren"));
    C_STTX_RDBT_1->setText(QStringLiteral("&Nur der Ferienname (z.B. Osterferien)"));
    C_STTX_RDBT_2->setText(QStringLiteral("Ferienname in &Bundesland (z.B. Osterferien in Berlin)"));
    zeigen(C_RDBT_1, QRect(16, 8, 18, 18), QStringLiteral("Z.B. Osterferien."));
    zeigen(C_STTX_RDBT_1, QRect(36, 8, 360, 18), QStringLiteral("Z.B. Osterferien."));
    zeigen(C_RDBT_2, QRect(16, 28, 18, 18), QStringLiteral("Z.B. Osterferien in Berlin."));
    zeigen(C_STTX_RDBT_2, QRect(36, 28, 360, 18), QStringLiteral("Z.B. Osterferien in Berlin."));
    C_LB_Bundesland->setText(QStringLiteral("Bundesland:"));
    C_LB_Bundesland->setGeometry(16, 54, 80, 17);
    zeigen(C_CMBX_Bundesland, QRect(100, 50, 292, 23), QStringLiteral("Die Ferien aus diesem Bundesland werden eingelesen."));
    // A stored index outside the list falls back to the first entry. With an empty list the
    // current index becomes -1, and qMax below stores 0 again.
    if (V_WD_Bundesland < 0 || V_WD_Bundesland > C_CMBX_Bundesland->count() - 1)
        V_WD_Bundesland = 0;
    C_CMBX_Bundesland->setCurrentIndex(V_WD_Bundesland);
    QRadioButton* wahl = V_BL_Bundeslandname ? C_RDBT_2 : C_RDBT_1;
    wahl->setChecked(true);
    wahl->setFocus();

    const bool ok = F_ModalOk();
    // Both flags get the same choice, and all four outputs are written whether or not the dialog
    // was accepted.
    V_BL_name = C_RDBT_2->isChecked();
    V_ST_bundesland = C_CMBX_Bundesland->currentText();
    V_WD_Bundesland = qMax(0, C_CMBX_Bundesland->currentIndex());
    V_BL_Bundeslandname = C_RDBT_2->isChecked();
    return ok;
}

bool TC_FORM_Eingabe::LoeschenFristSetzen(int& V_IN_frist)
{
    P_initialisieren();
    setWindowTitle(QStringLiteral("Alter für Löschen"));
    C_LB_Eingabe1->setText(QStringLiteral("Mindestalter der Vetlone in Tagen, ab dem"));
    C_LB_Eingabe1->setGeometry(16, 10, 250, 17);
    C_LB_Eingabe2->setText(QStringLiteral("sie automatisch gelöscht werden:"));
    C_LB_Eingabe2->setGeometry(16, 30, 190, 17);
    C_LB_Hinweis->setText(QStringLiteral("z.B.: 7 Tage = eine Woche"));
    C_LB_Hinweis->setGeometry(16, 58, 236, 17);
    C_EDTX_Eingabe->setText(QString::number(V_IN_frist));
    zeigen(C_EDTX_Eingabe, QRect(206, 26, 50, 23),
           QStringLiteral("Das Alter ergibt sich aus der Anzahl von Tagen nach der letztmaligen Fälligkeit des Vetlons."));
    return zahlEingabe(V_IN_frist, [this](int n) {
        // The limit of 9999 days matches what fits in four digits.
        if (n >= 1 && n <= 9999)
            return true;
        warnung(QStringLiteral("Bitte geben sie mindestens 1 und maximal 9999 Tage vor !"));
        return false;
    });
}

bool TC_FORM_Eingabe::URL_Auswahl(QString& V_ST_url, int& V_IN_RDBT_URL, QString& V_ST_FreieURL)
{
    P_initialisieren();
    // Tag 1 on the dialog marks the picture search for showEvent. It is reset to 0 on the way out.
    setzeTag(this, 1);
    setzeGroesse(436, 149);
    // Before the dialog has a screen of its own, the primary screen's work area caps the height.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        setMaximumHeight(qMin(height(), s->availableGeometry().height()));
    C_PSBT_Ok->setGeometry(32, 82, 108, 25);
    C_PSBT_Abbruch->setGeometry(170, 82, 108, 25);
    setWindowTitle(QStringLiteral("Auf folgender Internetseite nach einem Bild suchen"));
    C_STTX_RDBT_1->setText(QStringLiteral("Themen für &Firefox"));
    C_STTX_RDBT_2->setText(QStringLiteral("Themen für &Thunderbird"));
    zeigen(C_RDBT_1, QRect(16, 8, 18, 18), themenseiteFirefox());
    zeigen(C_STTX_RDBT_1, QRect(36, 8, 380, 18), themenseiteFirefox());
    zeigen(C_RDBT_2, QRect(16, 28, 18, 18), themenseiteThunderbird());
    zeigen(C_STTX_RDBT_2, QRect(36, 28, 380, 18), themenseiteThunderbird());
    zeigen(C_RDBT_3, QRect(16, 52, 18, 18), QStringLiteral("Die im nebenstehenden Eingabefeld eingegebene URL auswählen."));
    C_EDTX_FreieURL->setText(V_ST_FreieURL);
    zeigen(C_EDTX_FreieURL, QRect(36, 50, 384, 23), QStringLiteral("Die freie URL wird ggf. um www. und .com ergänzt."));
    // A stored 2 or 3 selects that choice; any other value selects the first.
    QRadioButton* wahl = V_IN_RDBT_URL == 2 ? C_RDBT_2 : V_IN_RDBT_URL == 3 ? C_RDBT_3 : C_RDBT_1;
    wahl->setChecked(true);
    wahl->setFocus();

    bool ok = false;
    for (;;) {
        if (!F_ModalOk())
            break;
        // A fixed page ends at once, and the free text is kept as typed for next time.
        if (!C_RDBT_3->isChecked()) {
            const bool eins = C_RDBT_1->isChecked();
            V_IN_RDBT_URL = eins ? 1 : 2;
            V_ST_url = eins ? themenseiteFirefox() : themenseiteThunderbird();
            V_ST_FreieURL = C_EDTX_FreieURL->text();
            ok = true;
            break;
        }
        V_IN_RDBT_URL = 3;
        const QString text = C_EDTX_FreieURL->text().trimmed();
        // An empty free address gives a warning and reopens the dialog with the focus on the
        // field.
        if (text.isEmpty()) {
            warnung(QStringLiteral("Bitte geben Sie eine URL (Internetadresse) vor."));
            C_EDTX_FreieURL->setFocus();
            continue;
        }
        // The trimmed text is stored as typed; only the completed address goes into V_ST_url.
        V_ST_FreieURL = text;
        const UrlErgaenzung e = urlErgaenzen(text);
        V_ST_url = e.adresse;
        if (!e.hinweis.isEmpty()) {
            Box b;
            b.art = Boxart::Bestaetigung;
            b.knoepfe = Knoepfe::OkAbbrechen;
            b.text = e.hinweis + QStringLiteral("\r\r") + QStringLiteral("Soll die folgende URL im externen Browser") +
                     QStringLiteral(" aufgerufen werden?") + QStringLiteral("\r\r") + e.adresse;
            // If the user declines, the completed address is put into the field and the dialog
            // opens again so it can be edited.
            if (m_meldungen.melden(Ton::Standard, b) != IDOK) {
                C_EDTX_FreieURL->setText(e.adresse);
                C_EDTX_FreieURL->setFocus();
                continue;
            }
        }
        ok = true;
        break;
    }
    // Back to the fixed default frame, whatever the answer.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
    setzeTag(this, 0);
    return ok;
}

bool TC_FORM_Eingabe::AlarmEinstellungen(int& V_IN_AlarmMinuten, int& V_WD_Alarmoptionen)
{
    P_initialisieren();
    // The taller frame, 197 outer, makes room for the alarm group below the three choices.
    setzeGroesse(268, 197);
    C_PSBT_Ok->setGeometry(16, 131, 108, 25);
    C_PSBT_Abbruch->setGeometry(144, 131, 108, 25);
    setWindowTitle(QStringLiteral("Alarmeinstellungen"));
    C_STTX_RDBT_1->setText(QStringLiteral("Alarm &automatisch aktivieren"));
    C_STTX_RDBT_2->setText(QStringLiteral("Nur Alarmzeit &vorbelegen."));
    C_STTX_RDBT_3->setText(QStringLiteral("Eine Uhrzeit im Vetlontext ignorieren."));
    const QString h1 = QStringLiteral("Bei einer Uhrzeit im Vetlontext automatisch den Alarm aktivieren.");
    const QString h2 = QStringLiteral("Bei einer Uhrzeit im Vetlontext diese auf die Alarmzeit übertragen.");
    const QString h3 = QStringLiteral("Eine Uhrzeit im Vetlontext hat keinerlein Einfluss auf die Alarmzeit.");
    zeigen(C_RDBT_1, QRect(16, 6, 18, 18), h1);
    zeigen(C_STTX_RDBT_1, QRect(36, 6, 230, 18), h1);
    zeigen(C_RDBT_2, QRect(16, 24, 18, 18), h2);
    zeigen(C_STTX_RDBT_2, QRect(36, 24, 230, 18), h2);
    zeigen(C_RDBT_3, QRect(16, 42, 18, 18), h3);
    zeigen(C_STTX_RDBT_3, QRect(36, 42, 230, 18), h3);
    zeigen(C_GRBX_Alarmzeitoptionen, QRect(16, 62, 236, 66));

    // The sign carries the direction: -15 shows "15" with "vor", and 0 or a positive value selects
    // "nach". A stored option of 1 or 2 selects that button, and any other value the third.
    C_CMBX_Alarm->setEditText(QString::number(qAbs(V_IN_AlarmMinuten)));
    (V_IN_AlarmMinuten < 0 ? C_RDBT_vor : C_RDBT_nach)->setChecked(true);
    (V_WD_Alarmoptionen == 1 ? C_RDBT_1 : V_WD_Alarmoptionen == 2 ? C_RDBT_2 : C_RDBT_3)->setChecked(true);

    for (;;) {
        if (!F_ModalOk())
            return false;
        const QString text = C_CMBX_Alarm->currentText();
        bool zahl = false;
        // Out-of-range and unparsable entries share one path: warning, focus back on the box with
        // its text selected, and the dialog again.
        const int minuten = text.trimmed().toInt(&zahl);
        QString fehler;
        if (!zahl)
            fehler = keineGanzeZahl(QStringLiteral("Die eingegebene Anzahl der Minuten "), text);
        else if (minuten < 0 || minuten > 1439)
            fehler = QStringLiteral("Bitte geben sie mindestens 0 und maximal 1439 Minuten vor !");
        if (!fehler.isEmpty()) {
            warnung(fehler);
            C_CMBX_Alarm->setFocus();
            C_CMBX_Alarm->lineEdit()->selectAll();
            continue;
        }
        // "vor" stores the minutes as negative, so 15 with "vor" becomes -15.
        V_IN_AlarmMinuten = C_RDBT_vor->isChecked() ? -minuten : minuten;
        // The three buttons map back to the options 1, 2 and 3.
        V_WD_Alarmoptionen = C_RDBT_1->isChecked() ? 1 : C_RDBT_2->isChecked() ? 2 : 3;
        return true;
    }
}

// ---- handlers ----------------------------------------------------------------------------------------

void TC_FORM_Eingabe::C_PSBT_DatumBerechnenClick()
{
    // The calculation starts from the picker's date. When it gives no date, the picker stays as it
    // was.
    if (const std::optional<QDate> d = TC_FORM_Datumsberechnung::berechnen(this, m_meldungen, m_uhr, C_DTP_Datum->date()))
        C_DTP_Datum->setDate(*d);
}

void TC_FORM_Eingabe::showEvent(QShowEvent* e)
{
    Dialograhmen::showEvent(e);
    // Only the picture search, marked by Tag 1, changes its limits after the frame has fitted it.
    if (tagVon(this) != 1)
        return;
    // The picture search may grow wider, for long addresses, but never below its layout.
    if (minimumSize() == maximumSize()) {
        if (optionMindestgroesse()) {
            // The fitted size becomes the minimum and the height stays fixed, so the dialog can
            // only widen.
            setMinimumSize(size());
            setMaximumSize(QWIDGETSIZE_MAX, height());
        }
    } else {
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

bool TC_FORM_Eingabe::eventFilter(QObject* obj, QEvent* e)
{
    // Typing a free address means choosing it.
    if (obj == C_EDTX_FreieURL && e->type() == QEvent::FocusIn && C_RDBT_3->isVisible())
        C_RDBT_3->setChecked(true);
    // The event is always passed on, so the field still takes the focus normally.
    return Dialograhmen::eventFilter(obj, e);
}

// ---- the evaluation date for the navigation -----------------------------------------------------------

bool datumEingeben(QWidget* bezug, Meldungen& meldungen, const Uhr& uhr, int& tag)
{
    TC_FORM_Eingabe dialog(bezug, meldungen, uhr);
    // Working on a copy keeps the caller's day unchanged when the dialog is cancelled, because
    // DatumHolen writes back even then.
    int gewaehlt = tag;
    if (!dialog.DatumHolen(gewaehlt))
        return false;
    tag = gewaehlt;
    return true;
}

} // namespace vetlon
