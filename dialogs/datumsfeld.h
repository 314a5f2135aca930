#pragma once
#include <QDateEdit>
#include <QTimeEdit>
#include <optional>

namespace vetlon {

class Meldungen;

// A date field that takes a date as the user types it, digit by digit and with the dots, in its
// display format ("dd.MM.yyyy", "dd.MM." or "yyyy"). A complete date within the field's range
// becomes the field's date at once; anything else is left as typed until the user leaves the
// field or presses Enter, where a German message says that the date is invalid and the field
// shows its previous date again. It never turns a typed date into another one (no clamping of
// days to the month's end, no year from nowhere).
class Datumsfeld : public QDateEdit {
    Q_OBJECT
public:
    explicit Datumsfeld(Meldungen& meldungen, QWidget* parent = nullptr);

    // Takes what is typed now. False (after the message) when it is no date in range.
    bool uebernehmen();

    // The date `text` stands for in the display format, with the parts the format leaves out
    // taken from the current date; empty when it is no date in the field's range.
    std::optional<QDate> gelesen(const QString& text) const;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void getippt(const QString& text);
    QString angezeigt() const;
    // The year of a date typed without one.
    int jahrOhneJahreszahl() const;
    void getipptesDatumSetzen(const QDate& d);

    Meldungen& m_meldungen;
    bool m_meldet = false;
    bool m_setzt = false;
    QDate m_schalttag;           // a typed 29.02. placed in a leap year ...
    int m_schalttagStatt = 0;    // ... instead of this year, which the next typed date takes again
};

// A time field ("HH:mm") that takes a time as the user types it, as a whole: "18:30", "8:30"
// or "1830". A click or Tab selects the shown time, so a time typed next replaces it. A complete
// time becomes the field's time at once; anything else is left as typed until Enter or leaving
// the field, where a beep sounds and the field shows its last valid time again. It never turns
// a typed time into another one (no hour kept from before, no carrying past 23:59).
class Zeitfeld : public QTimeEdit {
    Q_OBJECT
public:
    explicit Zeitfeld(Meldungen& meldungen, QWidget* parent = nullptr);

    // Takes what is typed now. False (after the beep) when it is no time.
    bool uebernehmen();

    // The time `text` stands for; empty when it is none.
    static std::optional<QTime> gelesen(const QString& text);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void getippt(const QString& text);
    QString angezeigt() const;
    bool gleicheMinute(const QTime& t) const;

    Meldungen& m_meldungen;
    bool m_setzt = false;
};

} // namespace vetlon
