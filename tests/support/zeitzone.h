#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace vetlon {

// The users' zone, one west of UTC and one at UTC+14: a date that passes through UTC shows in
// the second and third as a day too early or too late.
constexpr const char* kZeitzonen[] = {"Europe/Berlin", "America/New_York", "Pacific/Kiritimati"};

// The process runs in `zone` while the object lives, as a program started with TZ=zone does;
// the zone before is restored afterwards.
class Zeitzone {
public:
    explicit Zeitzone(const char* zone) : m_hatte(qEnvironmentVariableIsSet("TZ")), m_vorher(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~Zeitzone()
    {
        if (m_hatte)
            qputenv("TZ", m_vorher);
        else
            qunsetenv("TZ");
        tzset();
    }
    Zeitzone(const Zeitzone&) = delete;
    Zeitzone& operator=(const Zeitzone&) = delete;

private:
    bool m_hatte;
    QByteArray m_vorher;
};

} // namespace vetlon
