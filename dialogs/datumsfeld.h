#pragma once
#include <QDateEdit>
#include <QTimeEdit>
#include <optional>

namespace vetlon {

class Meldungen;

// What the date field and the time field share: a field that takes its value as the user types
// it, as a whole rather than section by section (`Feld` is QDateEdit or QTimeEdit, which the
// dialogs hold it as). A click or Tab selects the shown value, so a value typed next replaces it;
// a typed character in a full field takes the place of the one after the cursor. A complete
// value becomes the field's value at once; anything else is left as typed until Enter or leaving
// the field, where the field refuses it (`abweisen`) and shows its last valid value again. A
// paste is read as if its text were typed, without the blanks around it, and what it leaves is
// taken or refused at once.
template <class Feld>
class Tippfeld : public Feld {
public:
    // Takes what is typed now. False (after the refusal) when it is no value.
    bool uebernehmen();

protected:
    Tippfeld(Meldungen& meldungen, QWidget* parent);

    // The field's value with what `text` stands for put in; empty when it stands for none.
    virtual std::optional<QDateTime> wertAus(const QString& text) const = 0;
    // Whether `text` may stand in the field while it is being typed; its length is checked here.
    virtual bool tippbar(const QString& text) const;
    // Makes a value read from the field's text its value.
    virtual void setzen(const QDateTime& wert) = 0;
    // Tells the user that `text`, typed or pasted, is no value.
    virtual void abweisen(const QString& text) = 0;

    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    Meldungen& m_meldungen;

private:
    void getippt(const QString& text);
    void einfuegen(const QString& text);
    QString angezeigt() const;

    bool m_setzt = false;
};

extern template class Tippfeld<QDateEdit>;
extern template class Tippfeld<QTimeEdit>;

// A date field that takes a date as the user types it, digit by digit and with the dots, in its
// display format ("dd.MM.yyyy", "dd.MM." or "yyyy"). A date it cannot take brings a German
// message that says the date is invalid. It never turns a typed date into another one (no
// clamping of days to the month's end, no year from nowhere).
class Datumsfeld : public Tippfeld<QDateEdit> {
    Q_OBJECT
public:
    explicit Datumsfeld(Meldungen& meldungen, QWidget* parent = nullptr);

    // The date `text` stands for in the display format, with the parts the format leaves out
    // taken from the current date; empty when it is no date in the field's range.
    std::optional<QDate> gelesen(const QString& text) const;

protected:
    std::optional<QDateTime> wertAus(const QString& text) const override;
    void setzen(const QDateTime& wert) override;
    void abweisen(const QString& text) override;

private:
    // The year of a date typed without one.
    int jahrOhneJahreszahl() const;

    bool m_meldet = false;
    QDate m_schalttag;           // a typed 29.02. placed in a leap year ...
    int m_schalttagStatt = 0;    // ... instead of this year, which the next typed date takes again
};

// A time field ("HH:mm") that takes a time as the user types it: "18:30", "8:30" or "1830". A
// time it cannot take brings a beep. It never turns a typed time into another one (no hour kept
// from before, no carrying past 23:59).
class Zeitfeld : public Tippfeld<QTimeEdit> {
    Q_OBJECT
public:
    explicit Zeitfeld(Meldungen& meldungen, QWidget* parent = nullptr);

    // The time `text` stands for; empty when it is none.
    static std::optional<QTime> gelesen(const QString& text);

protected:
    std::optional<QDateTime> wertAus(const QString& text) const override;
    bool tippbar(const QString& text) const override;
    void setzen(const QDateTime& wert) override;
    void abweisen(const QString& text) override;
};

} // namespace vetlon
