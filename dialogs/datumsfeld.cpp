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

// The section-wise editing of Qt's date and time fields is switched off: the sections would
// clamp a day to the month's end, jump to the next section on a dot or a colon, and keep the
// hour from before when the whole text is typed over. The field reads its text as a whole.
void ganzerTextStattAbschnitten(QAbstractSpinBox* feld, QLineEdit* zeile)
{
    QObject::disconnect(zeile, SIGNAL(cursorPositionChanged(int,int)), feld, SLOT(_q_editorCursorPositionChanged(int,int)));
    QObject::disconnect(zeile, SIGNAL(textChanged(QString)), feld, SLOT(_q_editorTextChanged(QString)));
}

// A full field takes a typed character in place of the one after the cursor, so a value typed
// over the shown one is taken as typed rather than refused as too long.
void ueberschreiben(QLineEdit* zeile, const QString& zeichen, qsizetype voll)
{
    if (zeichen.size() != 1 || !zeichen[0].isPrint() || zeile->hasSelectedText())
        return;
    const int stelle = zeile->cursorPosition();
    if (zeile->text().size() >= voll && stelle < zeile->text().size())
        zeile->setSelection(stelle, 1);
}

// A key in a field that edits its text as a whole. `nehmen` takes what is typed (false: it was
// refused, and the key goes no further); `weiter` hands the key to the spin box.
void ganzerTextTaste(QKeyEvent* e, QLineEdit* zeile, qsizetype voll, const std::function<bool()>& nehmen,
                     const std::function<void()>& weiter)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // An invalid value is refused before Enter reaches the dialog's default button.
        if (!nehmen()) {
            e->accept();
            return;
        }
        weiter();
        return;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
        weiter();
        return;
    default:
        if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
            weiter();
            return;
        }
        ueberschreiben(zeile, e->text(), voll);
        // Typing, deleting, moving the cursor, the clipboard and undo work as in any text field.
        // Handed to the line edit directly: a key it ignores then goes on to the dialog, where
        // sending it would bring it back here.
        zeile->event(e);
        return;
    }
}

// Whether leaving the field takes what is typed. The calendar popup and another window taking
// the focus leave it as typed, to go on with later. Cancel, Esc and the close box discard the
// dialog: a half-typed value is no error then, and a message would swallow the click on Cancel.
bool beimVerlassenPruefen(const QWidget* feld, Qt::FocusReason grund)
{
    if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason)
        return false;
    const auto* rahmen = qobject_cast<const Dialograhmen*>(feld->window());
    return !(rahmen && rahmen->istAbbrechen(QApplication::focusWidget()));
}

// Hours 0 to 23 and minutes 0 to 59, each given by its digits.
std::optional<QTime> uhrzeit(const QString& stunden, const QString& minuten)
{
    if (!nurZiffern(stunden, 1, 2) || !nurZiffern(minuten, 2, 2))
        return std::nullopt;
    const int h = stunden.toInt();
    const int m = minuten.toInt();
    if (h > 23 || m > 59)
        return std::nullopt;
    return QTime(h, m);
}

} // namespace

Datumsfeld::Datumsfeld(Meldungen& meldungen, QWidget* parent) : QDateEdit(parent), m_meldungen(meldungen)
{
    ganzerTextStattAbschnitten(this, lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, &Datumsfeld::getippt);
    // A click selects the whole date, so a date typed next replaces it rather than being
    // typed over the shown one from wherever the click put the cursor. A click into a date
    // still being typed places the cursor there.
    klickwahl(this, lineEdit(), [this](bool fokusklick) {
        if (fokusklick || gelesen(lineEdit()->text()))
            lineEdit()->selectAll();
    });
}

Zeitfeld::Zeitfeld(Meldungen& meldungen, QWidget* parent) : QTimeEdit(parent), m_meldungen(meldungen)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    ganzerTextStattAbschnitten(this, lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, &Zeitfeld::getippt);
    // A click selects the whole time, so a time typed next replaces it. A click into a time
    // still being typed places the cursor there.
    klickwahl(this, lineEdit(), [this](bool fokusklick) {
        if (fokusklick || gelesen(lineEdit()->text()))
            lineEdit()->selectAll();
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
    ganzerTextTaste(
        e, lineEdit(), displayFormat().size(), [this] { return uebernehmen(); }, [this, e] { QDateEdit::keyPressEvent(e); });
}

void Datumsfeld::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason)
        lineEdit()->selectAll();
}

void Datumsfeld::focusOutEvent(QFocusEvent* e)
{
    if (beimVerlassenPruefen(this, e->reason()))
        uebernehmen();
    QDateEdit::focusOutEvent(e);
}

bool Datumsfeld::focusNextPrevChild(bool next)
{
    // Tab leaves the field instead of walking through its sections.
    return QWidget::focusNextPrevChild(next);
}

std::optional<QTime> Zeitfeld::gelesen(const QString& text)
{
    const QString t = text.trimmed();
    if (const qsizetype doppelpunkt = t.indexOf(u':'); doppelpunkt >= 0)
        return uhrzeit(t.left(doppelpunkt), t.mid(doppelpunkt + 1));
    if (t.size() == 4)
        return uhrzeit(t.left(2), t.mid(2));
    return std::nullopt;
}

QString Zeitfeld::angezeigt() const { return textFromDateTime(dateTime()); }

// The field shows no seconds: a typed time that names the shown minute keeps the seconds the
// field was given.
bool Zeitfeld::gleicheMinute(const QTime& t) const { return t.hour() == time().hour() && t.minute() == time().minute(); }

QValidator::State Zeitfeld::validate(QString& text, int& pos) const
{
    (void)pos;
    // Digits and one colon, no longer than "HH:mm"; whether it is a time is told when it is taken.
    if (text.size() > displayFormat().size() || text.count(u':') > 1)
        return QValidator::Invalid;
    for (QChar c : text)
        if (!c.isDigit() && c != u':' && c != u' ')
            return QValidator::Invalid;
    return gelesen(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

void Zeitfeld::fixup(QString& text) const { (void)text; }

QDateTime Zeitfeld::dateTimeFromText(const QString& text) const
{
    QDateTime wert = dateTime();
    if (const std::optional<QTime> t = gelesen(text); t && !gleicheMinute(*t))
        wert.setTime(*t);
    return wert;
}

void Zeitfeld::getippt(const QString& text)
{
    if (m_setzt)
        return;
    // A complete time counts at once, so a command that reads the field sees what is typed.
    if (const std::optional<QTime> t = gelesen(text); t && !gleicheMinute(*t)) {
        m_setzt = true;
        const int stelle = lineEdit()->cursorPosition();
        setTime(*t);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(stelle);
        m_setzt = false;
    }
}

bool Zeitfeld::uebernehmen()
{
    const QString text = lineEdit()->text();
    if (text == angezeigt())
        return true;
    const std::optional<QTime> t = gelesen(text);
    if (t && !gleicheMinute(*t))
        setTime(*t);
    lineEdit()->setText(angezeigt());
    if (t)
        return true;
    m_meldungen.ton(Ton::Standard);
    return false;
}

void Zeitfeld::keyPressEvent(QKeyEvent* e)
{
    ganzerTextTaste(
        e, lineEdit(), displayFormat().size(), [this] { return uebernehmen(); }, [this, e] { QTimeEdit::keyPressEvent(e); });
}

void Zeitfeld::focusInEvent(QFocusEvent* e)
{
    QTimeEdit::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason)
        lineEdit()->selectAll();
}

void Zeitfeld::focusOutEvent(QFocusEvent* e)
{
    if (beimVerlassenPruefen(this, e->reason()))
        uebernehmen();
    QTimeEdit::focusOutEvent(e);
}

bool Zeitfeld::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

} // namespace vetlon
