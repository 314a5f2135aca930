// The date calculator.
#include "dialogs/datumsfeld.h"
#include "dialogs/datumsberechnung.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "evaluation/blockarten.h"
#include "evaluation/tagnummer.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"

namespace vetlon {

std::optional<QDate> datumVerschieben(const QDate& beginn, int n, Zeiteinheit einheit, bool nach)
{
    if (!beginn.isValid())
        return std::nullopt;
    // Negated as qint64, so even the lowest int turns positive without overflow.
    const qint64 schritte = nach ? n : -qint64(n);
    QDate ergebnis;
    switch (einheit) {
    case Zeiteinheit::Tage: ergebnis = beginn.addDays(schritte); break;
    case Zeiteinheit::Wochen: ergebnis = beginn.addDays(7 * schritte); break;
    // addMonths keeps the day where it can and falls back to the month's last day: 31.01.2024 plus
    // 1 month gives 29.02.2024.
    case Zeiteinheit::Monate: ergebnis = beginn.addMonths(int(schritte)); break;
    // Years go as twelve months, so 29.02.2024 plus 1 year gives 28.02.2025 instead of an invalid
    // date.
    case Zeiteinheit::Jahre: ergebnis = beginn.addMonths(int(12 * schritte)); break;
    }
    static const QDate erstes(100, 1, 1);
    static const QDate letztes(9999, 12, 31);
    // An invalid date is refused as well as one outside the range. A caller therefore gets either
    // a usable date or no value.
    if (!ergebnis.isValid() || ergebnis < erstes || ergebnis > letztes)
        return std::nullopt;
    return ergebnis;
}

TC_FORM_Datumsberechnung::TC_FORM_Datumsberechnung(QWidget* owner, Meldungen& meldungen, const Uhr& uhr)
    : Dialograhmen(owner), m_meldungen(meldungen), m_uhr(uhr), m_aufrufer(aufruferVon(owner))
{
    setObjectName(QStringLiteral("C_FORM_Datumsberechnung"));
    setWindowTitle(QStringLiteral("Berechnung des Vetlondatums"));
    QWidget* f = inhalt();
    // A first minimum only; breiteAnpassen widens it for the font at hand.
    f->setMinimumSize(314, 204);

    anzahlAnlegen();
    richtungAnlegen();
    beginnAnlegen();
    ergebnisAnlegen();
    optionenAnlegen();
    knoepfeAnlegen();
    breiteAnpassen();
    verbinden();
}

void TC_FORM_Datumsberechnung::anzahlAnlegen()
{
    QWidget* f = inhalt();
    C_EDTX_Anzahl = new QLineEdit(QStringLiteral("1"), f);
    C_EDTX_Anzahl->setObjectName(QStringLiteral("C_EDTX_Anzahl"));
    // Three digits, the validator and the scroll bar's range of 0 to 999 all allow the same
    // counts.
    C_EDTX_Anzahl->setMaxLength(3);
    // Pasted text obeys the same rule as typed keys.
    C_EDTX_Anzahl->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), C_EDTX_Anzahl));
    C_EDTX_Anzahl->setGeometry(16, 12, 40, 23);
    // eventFilter below filters the count's keys and turns an empty field into 0 when focus leaves
    // it.
    C_EDTX_Anzahl->installEventFilter(this);  // keys and leaving are checked

    // The up-down beside the count: up counts up, down counts down.
    C_UpDown1 = new QScrollBar(Qt::Vertical, f);
    C_UpDown1->setObjectName(QStringLiteral("C_UpDown1"));
    C_UpDown1->setRange(0, 999);
    // With the appearance inverted the maximum sits at the top, so the upper arrow raises the
    // count; inverted controls turn wheel and keys the same way.
    C_UpDown1->setInvertedControls(true);
    C_UpDown1->setInvertedAppearance(true);
    C_UpDown1->setValue(1);
    C_UpDown1->setGeometry(56, 12, 16, 23);

    C_CMBX_Einheit = new QComboBox(f);
    C_CMBX_Einheit->setObjectName(QStringLiteral("C_CMBX_Einheit"));
    C_CMBX_Einheit->addItems({QStringLiteral("Tag(e)"), QStringLiteral("Woche(n)"), QStringLiteral("Monat(e)"),
                              QStringLiteral("Jahr(e)")});
    // The items' order must match Zeiteinheit's values, because C_EDTX_AnzahlChange casts the
    // index straight into the enum.
    C_CMBX_Einheit->setCurrentIndex(0);
    C_CMBX_Einheit->setGeometry(80, 12, 90, 23);
}

void TC_FORM_Datumsberechnung::richtungAnlegen()
{
    QWidget* f = inhalt();
    C_RDBT_vor = new QRadioButton(f);
    C_RDBT_vor->setObjectName(QStringLiteral("C_RDBT_vor"));
    C_RDBT_vor->setGeometry(180, 14, 18, 20);
    C_STTX_vor = new Zwillingstext(QStringLiteral("&vor"), Zwillingstext::Art::Gebunden, f, C_RDBT_vor);
    C_STTX_vor->setObjectName(QStringLiteral("C_STTX_vor"));
    // The buddy lets the label's mnemonic (Alt+V) move focus to the radio button.
    C_STTX_vor->setBuddy(C_RDBT_vor);
    C_STTX_vor->setGeometry(198, 14, 36, 20);
    C_RDBT_nach = new QRadioButton(f);
    C_RDBT_nach->setObjectName(QStringLiteral("C_RDBT_nach"));
    // Both radio buttons share a parent, so they exclude each other; "nach" is the starting
    // direction.
    C_RDBT_nach->setChecked(true);
    C_RDBT_nach->setGeometry(238, 14, 18, 20);
    C_STTX_nach = new Zwillingstext(QStringLiteral("&nach"), Zwillingstext::Art::Gebunden, f, C_RDBT_nach);
    C_STTX_nach->setObjectName(QStringLiteral("C_STTX_nach"));
    C_STTX_nach->setBuddy(C_RDBT_nach);
    C_STTX_nach->setGeometry(256, 14, 44, 20);
}

void TC_FORM_Datumsberechnung::beginnAnlegen()
{
    QWidget* f = inhalt();
    C_DTP_Beginn = new Datumsfeld(m_meldungen, f);
    C_DTP_Beginn->setObjectName(QStringLiteral("C_DTP_Beginn"));
    C_DTP_Beginn->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    C_DTP_Beginn->setCalendarPopup(true);
    // Narrower than the range datumVerschieben computes in; for openers other than the editor,
    // C_PSBT_OKClick only accepts results within these bounds.
    C_DTP_Beginn->setDateRange(QDate(1753, 1, 1), QDate(9998, 12, 31));
    // Today as the start; berechnen overwrites it with the opener's date before the dialog is
    // shown.
    C_DTP_Beginn->setDate(m_uhr.jetzt().date());
    C_DTP_Beginn->setGeometry(16, 44, 110, 23);
}

void TC_FORM_Datumsberechnung::ergebnisAnlegen()
{
    QWidget* f = inhalt();
    C_GRBX_Vetlondatum = new QGroupBox(f);
    C_GRBX_Vetlondatum->setObjectName(QStringLiteral("C_GRBX_Vetlondatum"));
    C_GRBX_Vetlondatum->setGeometry(8, 72, 298, 44);
    C_LB_Hinweis2 = new QLabel(QStringLiteral("Das errechnete Vetlondatum ist der"), C_GRBX_Vetlondatum);
    C_LB_Hinweis2->setObjectName(QStringLiteral("C_LB_Hinweis2"));

    C_LB_Vetlondatum = new QLabel(C_GRBX_Vetlondatum);
    C_LB_Vetlondatum->setObjectName(QStringLiteral("C_LB_Vetlondatum"));
    // Wide enough for a full date, so the label does not change size when results of other lengths
    // appear.
    C_LB_Vetlondatum->setMinimumWidth(C_LB_Vetlondatum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 4);
    auto* zeile = new QHBoxLayout(C_GRBX_Vetlondatum);
    zeile->setContentsMargins(8, 6, 8, 6);
    zeile->addWidget(C_LB_Hinweis2);
    zeile->addWidget(C_LB_Vetlondatum);
    zeile->addStretch();
}

void TC_FORM_Datumsberechnung::optionenAnlegen()
{
    QWidget* f = inhalt();
    C_CHBX_Zwischenablage = new QCheckBox(f);
    C_CHBX_Zwischenablage->setObjectName(QStringLiteral("C_CHBX_Zwischenablage"));
    C_CHBX_Zwischenablage->setGeometry(16, 120, 18, 18);
    C_STTX_Zwischenablage = new Zwillingstext(QStringLiteral("Datum in die &Zwischenablage kopieren."),
                                              Zwillingstext::Art::GebundenOhneFokus, f, C_CHBX_Zwischenablage);
    C_STTX_Zwischenablage->setObjectName(QStringLiteral("C_STTX_Zwischenablage"));
    C_STTX_Zwischenablage->setBuddy(C_CHBX_Zwischenablage);
    C_STTX_Zwischenablage->setGeometry(36, 120, 270, 18);
    C_CHBX_Uebernahme = new QCheckBox(f);
    C_CHBX_Uebernahme->setObjectName(QStringLiteral("C_CHBX_Uebernahme"));
    C_CHBX_Uebernahme->setGeometry(16, 139, 18, 18);
    C_STTX_Uebernahme = new Zwillingstext(QStringLiteral("Datum in die aktuelle Vetlonzeile des &Editors einsetzen."),
                                          Zwillingstext::Art::GebundenOhneFokus, f, C_CHBX_Uebernahme);
    C_STTX_Uebernahme->setObjectName(QStringLiteral("C_STTX_Uebernahme"));
    C_STTX_Uebernahme->setBuddy(C_CHBX_Uebernahme);
    C_STTX_Uebernahme->setWordWrap(true);
    C_STTX_Uebernahme->setGeometry(36, 139, 270, 32);
}

void TC_FORM_Datumsberechnung::knoepfeAnlegen()
{
    QWidget* f = inhalt();
    C_PSBT_OK = new QPushButton(QStringLiteral("&Ok"), f);
    C_PSBT_OK->setObjectName(QStringLiteral("C_PSBT_OK"));
    C_PSBT_OK->setDefault(true);
    C_PSBT_OK->setGeometry(64, 173, 80, 25);
    C_PSBT_Abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), f);
    C_PSBT_Abbrechen->setObjectName(QStringLiteral("C_PSBT_Abbrechen"));
    C_PSBT_Abbrechen->setGeometry(170, 173, 80, 25);
}

void TC_FORM_Datumsberechnung::breiteAnpassen()
{
    QWidget* f = inhalt();
    // Wide enough for the result line in the font at hand.
    const int breite = qMax(314, 16 + 24 + C_LB_Hinweis2->sizeHint().width() + C_LB_Vetlondatum->minimumWidth() + 8);
    C_GRBX_Vetlondatum->resize(breite - 16, 44);
    f->setMinimumSize(breite, 204);
    resize(breite, 204);
}

void TC_FORM_Datumsberechnung::verbinden()
{
    connect(C_EDTX_Anzahl, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        const int n = text.toInt(&ok);
        if (ok) {
            // Blocked so the bar's valueChanged does not write the text back into the field while
            // it is being typed.
            const QSignalBlocker sperre(C_UpDown1);
            C_UpDown1->setValue(n);
        }
        // Runs even when the text is no number, e.g. empty; C_EDTX_AnzahlChange ignores an empty
        // field.
        C_EDTX_AnzahlChange();
    });
    connect(C_UpDown1, &QScrollBar::valueChanged, this,
            [this](int n) { C_EDTX_Anzahl->setText(QString::number(n)); });
    connect(C_CMBX_Einheit, &QComboBox::currentIndexChanged, this, [this] { C_EDTX_AnzahlChange(); });
    connect(C_RDBT_vor, &QRadioButton::toggled, this, [this](bool an) {
        // toggled fires for both buttons when the direction changes; only the one switched on
        // computes, so each change computes once.
        if (an)
            C_EDTX_AnzahlChange();
    });
    connect(C_RDBT_nach, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            C_EDTX_AnzahlChange();
    });
    connect(C_DTP_Beginn, &QDateEdit::dateChanged, this, [this] { C_EDTX_AnzahlChange(); });
    connect(C_PSBT_OK, &QPushButton::clicked, this, [this] { C_PSBT_OKClick(); });
    setzeAbbrechen(C_PSBT_Abbrechen);
}

std::optional<QDate> TC_FORM_Datumsberechnung::berechnen(QWidget* owner, Meldungen& meldungen, const Uhr& uhr,
                                                         const QDate& beginn)
{
    TC_FORM_Datumsberechnung rechner(owner, meldungen, uhr);
    // FormShow runs after this, on first showing; for no owner or an unknown one it puts today
    // back in place of this date.
    rechner.C_DTP_Beginn->setDate(beginn);
    if (rechner.exec() != QDialog::Accepted)
        return std::nullopt;
    // For the editor, OK without the insert box ticked yields nothing.
    if (rechner.aufrufer() == Aufrufer::Editor && !rechner.C_CHBX_Uebernahme->isChecked())
        return std::nullopt;
    // The result is read back from the label's text; a text that does not parse, such as
    // unbekanntesDatum, yields no date.
    const QDate d = rechner.V_RD_Formatierung.datumAus(rechner.C_LB_Vetlondatum->text());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

TC_FORM_Datumsberechnung::Aufrufer TC_FORM_Datumsberechnung::aufruferVon(const QWidget* owner)
{
    if (!owner)
        return Aufrufer::Keiner;
    const QString name = owner->objectName();
    // The owner's own name is checked first; only then is it looked up as a button inside the
    // entry dialog.
    if (name == QLatin1String("C_FORM_Editor"))
        return Aufrufer::Editor;
    if (name == QLatin1String("C_FORM_Ausnahmen"))
        return Aufrufer::Ausnahmen;
    if (name == QLatin1String("C_FORM_Eingabe"))
        return Aufrufer::Eingabedialog;
    // The entry dialog lends one of its buttons as the owner.
    const QWidget* fenster = owner->window();
    // fenster != owner makes sure the owner is a button inside that window and not the window
    // itself.
    if (fenster && fenster != owner && fenster->objectName() == QLatin1String("C_FORM_VEingabe")) {
        if (name == QLatin1String("C_PSBT_DatumBerechnen"))
            return Aufrufer::EingabeDatum;
        if (name == QLatin1String("C_PSBT_FerienendeBerechnen"))
            return Aufrufer::EingabeFerienende;
        if (name == QLatin1String("C_PSBT_BeginnBerechnen"))
            return Aufrufer::EingabeBeginn;
        if (name == QLatin1String("C_PSBT_EndeBerechnen"))
            return Aufrufer::EingabeEnde;
    }
    return Aufrufer::Unbekannt;
}

void TC_FORM_Datumsberechnung::interneFehlermeldung()
{
    Box b;
    b.art = Boxart::Fehler;
    b.text = QStringLiteral("Unbekannter Aufruf der Form zur Datumsberechnung.\rBitte den Programmierer informieren.");
    m_meldungen.melden(Ton::Standard, b);
}

void TC_FORM_Datumsberechnung::FormShow()
{
    QWidget* owner = parentWidget();
    bool editor = false;
    switch (m_aufrufer) {
    // Without an owner there is nothing to place the dialog against: an error, today's date, and
    // the dialog centred in the system's colours.
    case Aufrufer::Keiner:
        C_DTP_Beginn->setDate(m_uhr.jetzt().date());
        interneFehlermeldung();
        // Centred on the screen, in the system's colours.
        setzeBezug(Bezug::Eigenes, nullptr);
        setzeFarbquelle(Bezug::Eigenes, nullptr);
        break;
    case Aufrufer::Editor:
        editor = true;
        setWindowTitle(QStringLiteral("Vetlondatum"));
        setzeBezug(Bezug::Eigenes, owner);
        break;
    case Aufrufer::EingabeDatum: {
        // For a school-holiday line the date is the first day of the holidays.
        auto* block = owner->window()->findChild<QComboBox*>(QStringLiteral("C_CMBX_VetlonBlock"));
        // The index of the block list is compared with the holiday block's number, so the caption
        // follows the entry dialog's current block.
        setWindowTitle(block && block->currentIndex() == blocknummer(BlockFerien) ? QStringLiteral("Ferienbeginn")
                                                            : QStringLiteral("Vetlondatum"));
        setzeBezug(Bezug::Eigenes, owner->window());
        break;
    }
    case Aufrufer::EingabeFerienende:
        setWindowTitle(QStringLiteral("Ferienende"));
        setzeBezug(Bezug::Eigenes, owner->window());
        break;
    case Aufrufer::EingabeBeginn:
        setWindowTitle(QStringLiteral("Zeitraumbeginn"));
        setzeBezug(Bezug::Eigenes, owner->window());
        break;
    case Aufrufer::EingabeEnde:
        setWindowTitle(QStringLiteral("Zeitraumende"));
        setzeBezug(Bezug::Eigenes, owner->window());
        break;
    case Aufrufer::Ausnahmen:
        setWindowTitle(QStringLiteral("Ausnahmedatum"));
        setzeBezug(Bezug::Eigenes, owner);
        break;
    case Aufrufer::Eingabedialog:
        setWindowTitle(QStringLiteral("Auswertungsdatum"));
        setzeBezug(Bezug::Eigenes, owner);
        break;
    case Aufrufer::Unbekannt:
        C_DTP_Beginn->setDate(m_uhr.jetzt().date());
        interneFehlermeldung();
        // owner is not null here, as a null owner yields Keiner.
        setzeBezug(Bezug::Eigenes, owner->window());
        break;
    }
    // Only the editor gets the insert option, enabled and ticked; C_PSBT_OKClick takes the box's
    // enabled state as the sign of an editor opener.
    C_CHBX_Uebernahme->setEnabled(editor);
    C_STTX_Uebernahme->setEnabled(editor);
    C_CHBX_Uebernahme->setChecked(editor);
    // Without an owner the system colours set above stay in place.
    if (m_aufrufer != Aufrufer::Keiner) {
        setzeFarbquelle(Bezug::EditorSonstHaupt);
        setzeFarbziele({C_CMBX_Einheit, C_LB_Hinweis2, C_LB_Vetlondatum});
    }
    // The first result, since nothing has changed a control yet.
    C_EDTX_AnzahlChange();
}

bool TC_FORM_Datumsberechnung::C_EDTX_AnzahlKeyPress(QChar taste)
{
    // QChar(8) is the Backspace character.
    return taste == QChar(8) || (taste >= QLatin1Char('0') && taste <= QLatin1Char('9'));
}

void TC_FORM_Datumsberechnung::C_EDTX_AnzahlExit()
{
    // Setting "0" fires textChanged, so the bar moves to 0 and the result is computed for zero
    // units.
    if (C_EDTX_Anzahl->text().isEmpty())
        C_EDTX_Anzahl->setText(QStringLiteral("0"));
}

void TC_FORM_Datumsberechnung::C_EDTX_AnzahlChange()
{
    const QString text = C_EDTX_Anzahl->text();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int n = text.toInt(&ok);
    // Clamped so that an index of -1 (no item chosen) maps to Tage and never to a value outside
    // the enum.
    const auto einheit = Zeiteinheit(qBound(0, C_CMBX_Einheit->currentIndex(), 3));
    const std::optional<QDate> ergebnis =
        ok ? datumVerschieben(C_DTP_Beginn->date(), n, einheit, C_RDBT_nach->isChecked()) : std::nullopt;
    // E.g. 999 years after 01.01.9998 leaves the range: the label shows unbekanntesDatum and a
    // warning sounds.
    if (ergebnis) {
        C_LB_Vetlondatum->setText(V_RD_Formatierung.datum(*ergebnis));
        return;
    }
    C_LB_Vetlondatum->setText(unbekanntesDatum());
    Box b;
    b.art = Boxart::Warnung;
    b.text = QStringLiteral(
        "Das zu berechnende Datum liegt außerhalb des zulässigen Bereiches und kann daher nicht berechnet werden.");
    m_meldungen.melden(Ton::Standard, b);
}

namespace {
// False when there is no clipboard to write to.
bool zwischenablageSchreiben(const QString& text)
{
    QClipboard* c = QGuiApplication::clipboard();
    if (!c)
        return false;
    c->setText(text);
    return true;
}
} // namespace

void TC_FORM_Datumsberechnung::C_PSBT_OKClick()
{
    const QString ergebnis = C_LB_Vetlondatum->text();
    const bool editor = C_CHBX_Uebernahme->isEnabled();
    bool annehmen = false;
    // An unknown result is refused unless the editor opened the dialog with the insert box
    // unticked; berechnen then returns nothing anyway.
    if (ergebnis == unbekanntesDatum() && (!editor || C_CHBX_Uebernahme->isChecked())) {
        annehmen = false;
    } else if (editor) {
        // The editor inserts the text itself and copes with every result.
        annehmen = true;
    } else {
        const QDate d = V_RD_Formatierung.datumAus(ergebnis);
        // E.g. 5 years before 01.01.1755 computes as 01.01.1750 but lies below the start field's
        // minimum of 1753 and is refused.
        annehmen = d.isValid() && d >= C_DTP_Beginn->minimumDate() && d <= C_DTP_Beginn->maximumDate();
    }
    if (!annehmen) {
        Box b;
        b.art = Boxart::Warnung;
        b.text = QStringLiteral("Das errechnete Datum liegt außerhalb des zulässigen Bereichs und kann nicht "
                                "übernommen werden.\r\rBitte errechnen Sie ein zulässiges Datum oder verlassen Sie "
                                "das Dialogfenster mit \"Abbrechen\".");
        m_meldungen.melden(Ton::Standard, b);
        return;
    }
    // A clipboard that cannot be written only warns; the dialog still closes with OK.
    if (C_CHBX_Zwischenablage->isChecked() && !zwischenablageSchreiben(ergebnis)) {
        Box b;
        b.art = Boxart::Warnung;
        b.text = QStringLiteral("Das Datum konnte nicht in die Zwischenablage kopiert werden, da sie blockiert war.");
        m_meldungen.melden(Ton::Standard, b);
    }
    accept();
}

void TC_FORM_Datumsberechnung::showEvent(QShowEvent* e)
{
    // showEvent can come again after the dialog is hidden; FormShow must run only once, so that
    // the caption and the start date it sets are not set again.
    if (!m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    Dialograhmen::showEvent(e);
}

bool TC_FORM_Datumsberechnung::eventFilter(QObject* obj, QEvent* e)
{
    if (obj == C_EDTX_Anzahl) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString text = k->text();
            // Keys without a character (arrows, Tab, Esc) keep their usual meaning.
            if (!text.isEmpty() && k->key() != Qt::Key_Escape && k->key() != Qt::Key_Return &&
                k->key() != Qt::Key_Enter && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Delete && !C_EDTX_AnzahlKeyPress(text.at(0)))
                return true;
        } else if (e->type() == QEvent::FocusOut) {
            C_EDTX_AnzahlExit();
        }
    }
    // Every event goes on to the base class, including the keys allowed through and the focus
    // loss.
    return Dialograhmen::eventFilter(obj, e);
}

} // namespace vetlon
