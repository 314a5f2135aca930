#include "platform/dateilesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/textdatei.h"

namespace vetlon {

namespace {

QString nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// What the path names when it is no regular file, said as the other file errors say it.
QString keineDatei(const QString& pfad, mode_t art)
{
    if (S_ISDIR(art))
        return QStringLiteral("Der Pfad %1 ist ein Ordner und keine Datei").arg(nativ(pfad));
    if (S_ISFIFO(art))
        return QStringLiteral("Der Pfad %1 ist eine benannte Pipe (FIFO) und keine Datei").arg(nativ(pfad));
    if (S_ISCHR(art) || S_ISBLK(art))
        return QStringLiteral("Der Pfad %1 ist ein Gerät und keine Datei").arg(nativ(pfad));
    if (S_ISSOCK(art))
        return QStringLiteral("Der Pfad %1 ist ein Socket und keine Datei").arg(nativ(pfad));
    return QStringLiteral("Der Pfad %1 ist keine gewöhnliche Datei").arg(nativ(pfad));
}

QString zuGross(const QString& pfad, qint64 hoechstens)
{
    return QStringLiteral("Die Datei %1 ist größer als %2 MB und wird daher nicht gelesen")
        .arg(nativ(pfad))
        .arg(hoechstens / (1024 * 1024));
}

// The system's reason for an error number, in German where the program has a wording for it.
QString systemtext(int nummer)
{
    QFile ohne;
    const QString deutsch = systemfehler(ohne, nummer);
    return deutsch == ohne.errorString() ? qt_error_string(nummer) : deutsch;
}

// Why the path could not be opened, in the words of the program's other file errors.
QString oeffnungsfehler(const QString& pfad, int nummer)
{
    // A socket cannot be opened at all; said as what it is.
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return keineDatei(pfad, st.st_mode);
    const QFileInfo fi(pfad);
    if (nummer == ENOENT || nummer == ENOTDIR) {
        if (!fi.dir().exists())
            return QStringLiteral("Der Ordner %1 wurde nicht gefunden").arg(nativ(fi.absolutePath()));
        return QStringLiteral("Die Datei %1 wurde nicht gefunden").arg(nativ(pfad));
    }
    if (nummer == EACCES || nummer == EPERM)
        return QStringLiteral("Zugriff verweigert (%1)").arg(nativ(pfad));
    return systemtext(nummer);
}

class Dateideskriptor {
public:
    explicit Dateideskriptor(int fd) : m_fd(fd) {}
    ~Dateideskriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Dateideskriptor(const Dateideskriptor&) = delete;
    Dateideskriptor& operator=(const Dateideskriptor&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens)
{
    Dateiinhalt r;
    r.fehler = keineGewoehnlicheDatei(pfad);
    if (!r.fehler.isEmpty())
        return r;
    // Without O_NONBLOCK, opening a named pipe waits for a writer, possibly for ever. What is
    // opened is then checked itself, so nothing can be swapped in between check and read.
    const Dateideskriptor datei(::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (datei.fd() < 0) {
        const int nummer = errno;
        r.fehlt = nummer == ENOENT;
        r.fehler = oeffnungsfehler(pfad, nummer);
        return r;
    }
    struct stat st {};
    if (::fstat(datei.fd(), &st) != 0) {
        r.fehler = oeffnungsfehler(pfad, errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.fehler = keineDatei(pfad, st.st_mode);
        return r;
    }
    if (st.st_size > hoechstens) {
        r.fehler = zuGross(pfad, hoechstens);
        return r;
    }

    // A file that grows while it is read is cut off at the bound like one that was larger.
    r.bytes.reserve(qsizetype(st.st_size));
    char puffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(datei.fd(), puffer, sizeof puffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.fehler = systemtext(errno);
            r.bytes.clear();
            return r;
        }
        if (n == 0)
            break;
        if (r.bytes.size() + n > hoechstens) {
            r.bytes.clear();
            r.fehler = zuGross(pfad, hoechstens);
            return r;
        }
        r.bytes.append(puffer, qsizetype(n));
    }
    r.ok = true;
    return r;
}

QString keineGewoehnlicheDatei(const QString& pfad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return keineDatei(pfad, st.st_mode);
}

bool gewoehnlicheDatei(const QString& pfad)
{
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString dateiKopieren(Dateischreiber& schreiber, const QString& quelle, const QString& ziel)
{
    const Dateiinhalt d = dateiLesen(quelle);
    if (!d.ok)
        return d.fehler;
    // Written anew, so a read-only source still gives a writable file dated now.
    const Schreibergebnis s = sicherSchreiben(schreiber, ziel, d.bytes, quelle);
    return s.ok ? QString() : s.fehler;
}

} // namespace vetlon
