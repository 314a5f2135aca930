#include "dialogs/datumsfeld.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <functional>
#include <utility>

#include "dialogs/dialograhmen.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {

bool nurZiffern(const QString& s, int mindestens, int hoechstens)
{
    if (s.size() < mindestens || s.size() > hoechstens)
        return false;
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

// "dd.MM.yyyy" in the words of a German form: "TT.MM.JJJJ".
QString formatInWorten(QString format)
{
    return format.replace(QLatin1String("dd"), QLatin1String("TT")).replace(QLatin1String("yyyy"), QLatin1String("JJJJ"));
}

// Calls `wahl` on a plain click into the field's text: the left button released without Shift
// and without text dragged over (a drag or a double click selects as usual). `fokusklick` tells
// whether that click brought the focus.
class Klickwahl : public QObject {
public:
    Klickwahl(QAbstractSpinBox* feld, QLineEdit* zeile, std::function<void(bool)> wahl)
        : QObject(feld), m_feld(feld), m_zeile(zeile), m_wahl(std::move(wahl))
    {
        feld->installEventFilter(this);
        zeile->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_feld && e->type() == QEvent::FocusIn)
            m_fokusklick = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
        else if (o == m_feld && e->type() == QEvent::FocusOut)
            m_fokusklick = false;
        else if (o == m_zeile && e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const bool fokusklick = std::exchange(m_fokusklick, false);
            if (m->button() == Qt::LeftButton && !(m->modifiers() & Qt::ShiftModifier) && !m_zeile->hasSelectedText())
                m_wahl(fokusklick);
        }
        return QObject::eventFilter(o, e);
    }

private:
    QAbstractSpinBox* m_feld;
    QLineEdit* m_zeile;
    std::function<void(bool)> m_wahl;
    bool m_fokusklick = false;   // the focus came by a click whose release is still to come
};

void klickwahl(QAbstractSpinBox* feld, QLineEdit* zeile, std::function<void(bool)> wahl)
{
    new Klickwahl(feld, zeile, std::move(wahl));
}

} // namespace

Datumsfeld::Datumsfeld(Meldungen& meldungen, QWidget* parent) : QDateEdit(parent), m_meldungen(meldungen)
{
    // The field edits its text as a whole, not section by section: the sections would clamp
    // a day to the month's end and jump to the next section on a dot.
    disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int,int)), this, SLOT(_q_editorCursorPositionChanged(int,int)));
    disconnect(lineEdit(), SIGNAL(textChanged(QString)), this, SLOT(_q_editorTextChanged(QString)));
    connect(lineEdit(), &QLineEdit::textEdited, this, &Datumsfeld::getippt);
    // A click selects the whole date, so a date typed next replaces it rather than being
    // typed over the shown one from wherever the click put the cursor. A click into a date
    // still being typed places the cursor there.
    klickwahl(this, lineEdit(), [this](bool fokusklick) {
        if (fokusklick || gelesen(lineEdit()->text()))
            lineEdit()->selectAll();
    });
}

Zeitfeld::Zeitfeld(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    // Typed digits go into the selected section and move on to the next one; with only a
    // cursor placed by the click the field would refuse them.
    klickwahl(this, lineEdit(), [this](bool) {
        setCurrentSection(QDateTimeEdit::HourSection);
        setSelectedSection(QDateTimeEdit::HourSection);
    });
}

int Datumsfeld::jahrOhneJahreszahl() const
{
    // A 29.02. typed into a year without it stands in a leap year for itself only; the next date
    // typed belongs to the year before it again.
    return m_schalttag.isValid() && date() == m_schalttag ? m_schalttagStatt : date().year();
}

void Datumsfeld::getipptesDatumSetzen(const QDate& d)
{
    const int jahr = jahrOhneJahreszahl();
    if (!displayFormat().contains(u'y') && d.year() != jahr) {
        m_schalttag = d;
        m_schalttagStatt = jahr;
    }
    setDate(d);
}

QString Datumsfeld::angezeigt() const { return textFromDateTime(dateTime()); }

std::optional<QDate> Datumsfeld::gelesen(const QString& text) const
{
    const QStringList formatteile = displayFormat().split(u'.');
    const QStringList teile = text.trimmed().split(u'.');
    if (teile.size() != formatteile.size())
        return std::nullopt;
    int jahr = -1, monat = -1, tag = -1;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString& f = formatteile[i];
        const QString& t = teile[i];
        if (f.isEmpty()) {
            if (!t.isEmpty())
                return std::nullopt;
        } else if (f.startsWith(u'y')) {
            if (!nurZiffern(t, 4, 4))
                return std::nullopt;
            jahr = t.toInt();
        } else if (f.startsWith(u'M')) {
            if (!nurZiffern(t, 1, 2))
                return std::nullopt;
            monat = t.toInt();
        } else if (f.startsWith(u'd')) {
            if (!nurZiffern(t, 1, 2))
                return std::nullopt;
            tag = t.toInt();
        } else {
            return std::nullopt;
        }
    }
    const QDate jetzt = date();
    if (monat < 0)
        monat = jetzt.month();
    if (tag < 0)
        tag = std::min(jetzt.day(), QDate(jahr, monat, 1).daysInMonth());  // a year alone keeps the day where it can
    if (jahr < 0) {
        jahr = jahrOhneJahreszahl();
        // 29.02. in a year without it: the next leap year (the one before at the calendar's end).
        if (!QDate(jahr, monat, tag).isValid() && monat == 2 && tag == 29) {
            int schaltjahr = jahr + 1;
            while (!QDate::isLeapYear(schaltjahr))
                ++schaltjahr;
            if (schaltjahr > maximumDate().year())
                for (schaltjahr = jahr - 1; !QDate::isLeapYear(schaltjahr);)
                    --schaltjahr;
            jahr = schaltjahr;
        }
    }
    const QDate d(jahr, monat, tag);
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return std::nullopt;
    return d;
}

QValidator::State Datumsfeld::validate(QString& text, int& pos) const
{
    (void)pos;
    // Anything short may be typed; whether it is a date is told when it is taken.
    if (text.size() > displayFormat().size())
        return QValidator::Invalid;
    return gelesen(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

void Datumsfeld::fixup(QString& text) const { (void)text; }

QDateTime Datumsfeld::dateTimeFromText(const QString& text) const
{
    // Only the date changes: the value keeps the field's own Qt::TimeSpec (a date edit keeps
    // UTC), since a date-time in another zone is converted to it, and local midnight east of
    // UTC is the day before there.
    QDateTime wert = dateTime();
    if (const std::optional<QDate> d = gelesen(text))
        wert.setDate(*d);
    return wert;
}

void Datumsfeld::getippt(const QString& text)
{
    if (m_setzt)
        return;
    // A complete date counts at once, so a command that reads the field sees what is typed.
    if (const std::optional<QDate> d = gelesen(text); d && *d != date()) {
        m_setzt = true;
        const int stelle = lineEdit()->cursorPosition();
        getipptesDatumSetzen(*d);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(stelle);
        m_setzt = false;
    }
}

bool Datumsfeld::uebernehmen()
{
    const QString text = lineEdit()->text();
    if (text == angezeigt())
        return true;
    if (const std::optional<QDate> d = gelesen(text)) {
        getipptesDatumSetzen(*d);
        lineEdit()->setText(angezeigt());
        return true;
    }
    lineEdit()->setText(angezeigt());
    if (m_meldet)
        return false;
    m_meldet = true;
    const QString format = displayFormat();
    Box box;
    box.art = Boxart::Warnung;
    box.text = QStringLiteral("Das eingegebene Datum \"") + text + QStringLiteral("\" ist ungültig.\r\r")
               + QStringLiteral("Bitte geben Sie ein Datum vom ") + minimumDate().toString(format)
               + QStringLiteral(" bis ") + maximumDate().toString(format) + QStringLiteral(" im Format ")
               + formatInWorten(format) + QStringLiteral(" ein.");
    m_meldungen.melden(Ton::Warnung, box);
    m_meldet = false;
    return false;
}

void Datumsfeld::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // An invalid date is refused before Enter reaches the dialog's default button.
        if (!uebernehmen()) {
            e->accept();
            return;
        }
        QDateEdit::keyPressEvent(e);
        return;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
        QDateEdit::keyPressEvent(e);
        return;
    default:
        if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
            QDateEdit::keyPressEvent(e);
            return;
        }
        ueberschreiben(e->text());
        // Typing, deleting, moving the cursor, the clipboard and undo work as in any text field.
        // Handed to the line edit directly: a key it ignores then goes on to the dialog, where
        // sending it would bring it back here.
        lineEdit()->event(e);
        return;
    }
}

void Datumsfeld::ueberschreiben(const QString& zeichen)
{
    // A full field takes a typed character in place of the one after the cursor, so a date
    // typed over the shown one is taken as typed rather than refused as too long.
    QLineEdit* zeile = lineEdit();
    if (zeichen.size() != 1 || !zeichen[0].isPrint() || zeile->hasSelectedText())
        return;
    const int stelle = zeile->cursorPosition();
    if (zeile->text().size() >= displayFormat().size() && stelle < zeile->text().size())
        zeile->setSelection(stelle, 1);
}

void Datumsfeld::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason)
        lineEdit()->selectAll();
}

void Datumsfeld::focusOutEvent(QFocusEvent* e)
{
    if (beimVerlassenPruefen(e->reason()))
        uebernehmen();
    QDateEdit::focusOutEvent(e);
}

bool Datumsfeld::beimVerlassenPruefen(Qt::FocusReason grund) const
{
    // The calendar popup and another window taking the focus leave the date as typed, to go
    // on with later. Cancel, Esc and the close box discard the dialog: a half-typed date is no
    // error then, and a message would swallow the click on Cancel.
    if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason)
        return false;
    const auto* rahmen = qobject_cast<const Dialograhmen*>(window());
    return !(rahmen && rahmen->istAbbrechen(QApplication::focusWidget()));
}

bool Datumsfeld::focusNextPrevChild(bool next)
{
    // Tab leaves the field instead of walking through its sections.
    return QWidget::focusNextPrevChild(next);
}

} // namespace vetlon
