#pragma once
#include <QDateTime>

namespace vetlon {

// The only source of "now". Nothing else reads the system time, so tests can fix it.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const = 0;
};

class Systemuhr : public Uhr {
public:
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
};

// A clock that stands still until it is set again.
class FesteUhr : public Uhr {
public:
    explicit FesteUhr(QDateTime zeit = QDateTime(QDate(2024, 1, 1), QTime(12, 0))) : m_zeit(std::move(zeit)) {}
    QDateTime jetzt() const override { return m_zeit; }
    void setzen(const QDateTime& zeit) { m_zeit = zeit; }
    void setzen(int jahr, int monat, int tag, int stunde = 12, int minute = 0)
    {
        m_zeit = QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute));
    }

private:
    QDateTime m_zeit;
};

} // namespace vetlon
