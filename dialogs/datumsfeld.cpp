#include "dialogs/datumsfeld.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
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
// The slots are Qt's private ones, known only by name: a Qt that renames them must stop every
// build with checks on here rather than bring the sections back unnoticed.
void ganzerTextStattAbschnitten(QAbstractSpinBox* feld, QLineEdit* zeile)
{
    const bool cursor = QObject::disconnect(zeile, SIGNAL(cursorPositionChanged(int,int)), feld,
                                            SLOT(_q_editorCursorPositionChanged(int,int)));
    const bool text = QObject::disconnect(zeile, SIGNAL(textChanged(QString)), feld, SLOT(_q_editorTextChanged(QString)));
    Q_ASSERT_X(cursor && text, "ganzerTextStattAbschnitten", "Qt's section handling is still connected");
    (void)cursor;
    (void)text;
}

// The paste of the line edit's own menu goes to `einfuegen` instead, as Ctrl+V does. The menu is
// built anew for each right click; its paste is the action that calls the line edit's paste.
void menueEinfuegenUmleiten(QMenu* menue, QLineEdit* zeile, const std::function<void()>& einfuegen)
{
    for (QAction* a : menue->actions())
        if (QObject::disconnect(a, SIGNAL(triggered()), zeile, SLOT(paste()))
            || QObject::disconnect(a, &QAction::triggered, zeile, &QLineEdit::paste))
            QObject::connect(a, &QAction::triggered, menue, einfuegen);
}

// A full field takes a typed character in place of the one after the cursor, so a value typed
// over the shown one is taken as typed rather than refused as too long.
bool ueberschreibt(qsizetype laenge, int stelle, qsizetype voll) { return laenge >= voll && stelle < laenge; }

void ueberschreiben(QLineEdit* zeile, const QString& zeichen, qsizetype voll)
{
    if (zeichen.size() != 1 || !zeichen[0].isPrint() || zeile->hasSelectedText())
        return;
    const int stelle = zeile->cursorPosition();
    if (ueberschreibt(zeile->text().size(), stelle, voll))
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

// ---- what both fields share -------------------------------------------------------------------

template <class Feld>
Tippfeld<Feld>::Tippfeld(Meldungen& meldungen, QWidget* parent) : Feld(parent), m_meldungen(meldungen)
{
    QLineEdit* zeile = this->lineEdit();
    ganzerTextStattAbschnitten(this, zeile);
    QObject::connect(zeile, &QLineEdit::textEdited, this, [this](const QString& text) { getippt(text); });
    zeile->installEventFilter(this);  // the middle click's paste and the menu's
    // A click selects the whole value, so a value typed next replaces it rather than being typed
    // over the shown one from wherever the click put the cursor. A click into a value still being
    // typed places the cursor there.
    klickwahl(this, zeile, [this](bool fokusklick) {
        if (fokusklick || wertAus(this->lineEdit()->text()))
            this->lineEdit()->selectAll();
    });
}

template <class Feld>
QString Tippfeld<Feld>::angezeigt() const
{
    return this->textFromDateTime(this->dateTime());
}

template <class Feld>
bool Tippfeld<Feld>::tippbar(const QString& text) const
{
    (void)text;
    return true;
}

template <class Feld>
QValidator::State Tippfeld<Feld>::validate(QString& text, int& pos) const
{
    (void)pos;
    // Anything short may be typed; whether it is a value is told when it is taken.
    if (text.size() > this->displayFormat().size() || !tippbar(text))
        return QValidator::Invalid;
    return wertAus(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

template <class Feld>
void Tippfeld<Feld>::fixup(QString& text) const
{
    (void)text;
}

template <class Feld>
QDateTime Tippfeld<Feld>::dateTimeFromText(const QString& text) const
{
    return wertAus(text).value_or(this->dateTime());
}

template <class Feld>
void Tippfeld<Feld>::getippt(const QString& text)
{
    if (m_setzt)
        return;
    // A complete value counts at once, so a command that reads the field sees what is typed.
    if (const std::optional<QDateTime> wert = wertAus(text); wert && *wert != this->dateTime()) {
        m_setzt = true;
        QLineEdit* zeile = this->lineEdit();
        const int stelle = zeile->cursorPosition();
        setzen(*wert);
        zeile->setText(text);
        zeile->setCursorPosition(stelle);
        m_setzt = false;
    }
}

template <class Feld>
bool Tippfeld<Feld>::uebernehmen()
{
    const QString text = this->lineEdit()->text();
    if (text == angezeigt())
        return true;
    const std::optional<QDateTime> wert = wertAus(text);
    if (wert)
        setzen(*wert);
    this->lineEdit()->setText(angezeigt());
    if (wert)
        return true;
    abweisen(text);
    return false;
}

template <class Feld>
void Tippfeld<Feld>::einfuegen(const QString& text)
{
    if (text.isEmpty())
        return;
    // What the keys would leave, character by character: the first replaces the selection, and
    // a character the field refuses stays out, as the dot of "18.30" in a time or what goes past
    // a full field. A control character is no key that types.
    QLineEdit* zeile = this->lineEdit();
    QString neu = zeile->text();
    int stelle = zeile->cursorPosition();
    if (zeile->hasSelectedText()) {
        stelle = zeile->selectionStart();
        neu.remove(stelle, zeile->selectedText().size());
    }
    const qsizetype voll = this->displayFormat().size();
    for (QChar c : text.trimmed()) {
        if (!c.isPrint())
            continue;
        QString probe = neu;
        if (ueberschreibt(probe.size(), stelle, voll))
            probe.remove(stelle, 1);
        probe.insert(stelle, c);
        int pos = stelle + 1;
        if (validate(probe, pos) != QValidator::Invalid) {
            neu = probe;
            ++stelle;
        }
    }
    // In one step, which one undo takes back.
    zeile->selectAll();
    zeile->insert(neu);
    zeile->setCursorPosition(stelle);
    // A paste is an entry of its own: what is no value now is refused at once.
    if (!wertAus(neu))
        uebernehmen();
}

template <class Feld>
void Tippfeld<Feld>::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Paste) && !this->lineEdit()->isReadOnly()) {
        einfuegen(QGuiApplication::clipboard()->text());
        e->accept();
        return;
    }
    ganzerTextTaste(
        e, this->lineEdit(), this->displayFormat().size(), [this] { return uebernehmen(); },
        [this, e] { Feld::keyPressEvent(e); });
}

template <class Feld>
bool Tippfeld<Feld>::eventFilter(QObject* o, QEvent* e)
{
    QLineEdit* zeile = this->lineEdit();
    if (o != zeile)
        return Feld::eventFilter(o, e);
    if (e->type() == QEvent::ChildPolished) {
        // The menu of a right click, polished before it shows.
        if (auto* menue = qobject_cast<QMenu*>(static_cast<QChildEvent*>(e)->child()))
            menueEinfuegenUmleiten(menue, zeile, [this] { einfuegen(QGuiApplication::clipboard()->text()); });
    } else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton
               && QGuiApplication::clipboard()->supportsSelection() && !zeile->isReadOnly()) {
        // The X selection goes in where the middle button put the cursor.
        zeile->deselect();
        einfuegen(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    return Feld::eventFilter(o, e);
}

template <class Feld>
void Tippfeld<Feld>::focusInEvent(QFocusEvent* e)
{
    Feld::focusInEvent(e);
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::PopupFocusReason)
        this->lineEdit()->selectAll();
}

template <class Feld>
void Tippfeld<Feld>::focusOutEvent(QFocusEvent* e)
{
    if (beimVerlassenPruefen(this, e->reason()))
        uebernehmen();
    Feld::focusOutEvent(e);
}

template <class Feld>
bool Tippfeld<Feld>::focusNextPrevChild(bool next)
{
    // Tab leaves the field instead of walking through its sections.
    return QWidget::focusNextPrevChild(next);
}

template class Tippfeld<QDateEdit>;
template class Tippfeld<QTimeEdit>;

// ---- the date field ---------------------------------------------------------------------------

Datumsfeld::Datumsfeld(Meldungen& meldungen, QWidget* parent) : Tippfeld(meldungen, parent) {}

int Datumsfeld::jahrOhneJahreszahl() const
{
    // A 29.02. typed into a year without it stands in a leap year for itself only; the next date
    // typed belongs to the year before it again.
    return m_schalttag.isValid() && date() == m_schalttag ? m_schalttagStatt : date().year();
}

void Datumsfeld::setzen(const QDateTime& wert)
{
    const QDate d = wert.date();
    const int jahr = jahrOhneJahreszahl();
    if (!displayFormat().contains(u'y') && d.year() != jahr) {
        m_schalttag = d;
        m_schalttagStatt = jahr;
    }
    setDate(d);
}

std::optional<QDateTime> Datumsfeld::wertAus(const QString& text) const
{
    // Only the date changes: the value keeps the field's own Qt::TimeSpec (a date edit keeps
    // UTC), since a date-time in another zone is converted to it, and local midnight east of
    // UTC is the day before there.
    const std::optional<QDate> d = gelesen(text);
    if (!d)
        return std::nullopt;
    QDateTime wert = dateTime();
    wert.setDate(*d);
    return wert;
}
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

void Datumsfeld::abweisen(const QString& text)
{
    if (m_meldet)
        return;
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
}

// ---- the time field ---------------------------------------------------------------------------

Zeitfeld::Zeitfeld(Meldungen& meldungen, QWidget* parent) : Tippfeld(meldungen, parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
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

std::optional<QDateTime> Zeitfeld::wertAus(const QString& text) const
{
    const std::optional<QTime> t = gelesen(text);
    if (!t)
        return std::nullopt;
    // The field shows no seconds: a typed time that names the shown minute keeps the seconds the
    // field was given.
    QDateTime wert = dateTime();
    if (t->hour() != time().hour() || t->minute() != time().minute())
        wert.setTime(*t);
    return wert;
}

bool Zeitfeld::tippbar(const QString& text) const
{
    // Digits and one colon.
    if (text.count(u':') > 1)
        return false;
    for (QChar c : text)
        if (!c.isDigit() && c != u':' && c != u' ')
            return false;
    return true;
}

void Zeitfeld::setzen(const QDateTime& wert) { setTime(wert.time()); }

void Zeitfeld::abweisen(const QString& text)
{
    (void)text;
    m_meldungen.ton(Ton::Standard);
}

} // namespace vetlon
