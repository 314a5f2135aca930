#include "platform/dateischreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dateilesen.h"
#include "platform/textdatei.h"

namespace vetlon {

namespace {

QByteArray nativ(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

// The system's reason for an error number, in German where the program has a wording for it.
QString systemtext(int nummer)
{
    QFile ohne;
    const QString deutsch = systemfehler(ohne, nummer);
    return deutsch == ohne.errorString() ? qt_error_string(nummer) : deutsch;
}

// Why no temporary file could be made for `pfad`: a missing folder or a missing right said
// plainly, as for every other file error, else the system's reason.
QString anlegefehler(const QString& pfad, int nummer)
{
    QFile ohne;
    const QString text = dateifehlerText(pfad, ohne, false);
    return text == systemfehler(ohne) ? systemtext(nummer) : text;
}

// The file a write of `pfad` replaces: through links, so that a link stays a link and the file
// it names gets the new text.
QString endziel(const QString& pfad)
{
    QFileInfo fi(pfad);
    for (int tiefe = 0; tiefe < 128 && fi.isSymLink(); ++tiefe)
        fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? pfad : fi.filePath();
}

// A name beside `ziel` that no file has yet; the caller creates it exclusively and tries again
// when another file took it meanwhile.
QString freierName(const QString& ziel)
{
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = ziel + u'.';
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(int(sizeof zeichen) - 1)]);
    return name;
}

// The user's umask, read without changing it (which would, for a moment, change it for every
// thread). Where it cannot be read, a new file stays private.
mode_t umaskLesen()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (QByteArray zeile = status.readLine(); !zeile.isEmpty(); zeile = status.readLine()) {
            if (!zeile.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint wert = zeile.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(wert & 0777);
        }
    }
    return 077;
}

// The mode bits of a file as they hold for the new file: its group's rights only when the new
// file belongs to the same group, for it gives them to its own group.
mode_t fuerDieGruppe(const struct stat& datei, gid_t gruppe)
{
    return datei.st_mode & (datei.st_gid == gruppe ? 0777 : 0707);
}

// The mode the new file takes when it replaces the target: the target's, or, for a new file,
// what the umask leaves. A copy takes its source's mode when it is new, and is never more open
// to group and others than its source; its owner may always read and replace it, so that a
// read-only source still gives a file the program can write again.
mode_t endgueltigerModus(const struct stat& eigen, const QString& ziel, const QString& vorbild)
{
    struct stat z {}, v {};
    const bool mitZiel = ::stat(nativ(ziel).constData(), &z) == 0;
    const bool mitVorbild = !vorbild.isEmpty() && ::stat(nativ(vorbild).constData(), &v) == 0;
    mode_t modus = 0;
    if (mitZiel)
        modus = fuerDieGruppe(z, eigen.st_gid);
    else if (mitVorbild)
        modus = fuerDieGruppe(v, eigen.st_gid) | S_IRUSR | S_IWUSR;
    else
        modus = 0666 & ~umaskLesen();
    if (mitVorbild)
        modus &= fuerDieGruppe(v, eigen.st_gid) | S_IRWXU;
    return modus;
}

class Temporaerdatei : public Schreibdatei {
public:
    // `fd` is open on a file without a name when `name` is empty, else on the file `name`.
    Temporaerdatei(QString pfad, QString ziel, QString vorbild, int fd, QString name)
        : m_pfad(std::move(pfad)), m_ziel(std::move(ziel)), m_vorbild(std::move(vorbild)), m_fd(fd),
          m_name(std::move(name))
    {
    }
    ~Temporaerdatei() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_uebernommen && !m_name.isEmpty())
            ::unlink(nativ(m_name).constData());
    }
    Temporaerdatei(const Temporaerdatei&) = delete;
    Temporaerdatei& operator=(const Temporaerdatei&) = delete;

    QString anhaengen(const QByteArray& daten) override
    {
        // Refused before a byte of it is written: the program never makes a file it would not
        // read again, and the file it replaces stays as it was.
        if (daten.size() > kGroessteLesbareDatei - m_geschrieben)
            return zuGrossZumSchreiben(m_pfad);
        const char* p = daten.constData();
        qint64 rest = daten.size();
        while (rest > 0) {
            const ssize_t n = ::write(m_fd, p, size_t(rest));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return systemtext(n < 0 ? errno : EIO);
            p += n;
            rest -= n;
            m_geschrieben += n;
        }
        return {};
    }

    QString uebernehmen() override
    {
        // A file system that cannot sync says so with EINVAL; the rename is still as safe as it
        // can be made there.
        if (::fsync(m_fd) != 0 && errno != EINVAL)
            return systemtext(errno);
        if (const QString f = modusSetzen(); !f.isEmpty())
            return f;
        if (m_name.isEmpty()) {
            if (const QString f = benennen(); !f.isEmpty())
                return f;
        }
        if (::rename(nativ(m_name).constData(), nativ(m_ziel).constData()) != 0)
            return systemtext(errno);
        m_uebernommen = true;
        return {};
    }

private:
    // Until now the file was open to its owner only; it opens to others only as far as the
    // file it replaces was. A file system that keeps no modes may refuse to widen it, never
    // to leave it more open than wanted.
    QString modusSetzen()
    {
        struct stat eigen {};
        if (::fstat(m_fd, &eigen) != 0)
            return systemtext(errno);
        const mode_t jetzt = eigen.st_mode & 0777;
        const mode_t modus = endgueltigerModus(eigen, m_ziel, m_vorbild);
        if (jetzt != modus && ::fchmod(m_fd, modus) != 0 && (jetzt & ~modus) != 0)
            return systemtext(errno);
        return {};
    }

    // Gives the file without a name one beside the target, to rename it over the target from there.
    QString benennen()
    {
        const QByteArray quelle = "/proc/self/fd/" + QByteArray::number(m_fd);
        for (int versuch = 0; versuch < 100; ++versuch) {
            const QString name = freierName(m_ziel);
            if (::linkat(AT_FDCWD, quelle.constData(), AT_FDCWD, nativ(name).constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = name;
                return {};
            }
            if (errno != EEXIST)
                return systemtext(errno);
        }
        return systemtext(EEXIST);
    }

    QString m_pfad;     // as the caller named it, for the messages
    QString m_ziel;     // the file replaced, links followed
    QString m_vorbild;
    int m_fd;
    QString m_name;
    qint64 m_geschrieben = 0;
    bool m_uebernommen = false;
};

// A file open to no one but its owner, beside `ziel`: without a name where the file system
// has such files (no one else can open it at all), else under a name no file had. -1, and the
// error number in `nummer`, when neither could be made.
int anlegen(const QString& ziel, QString& name, int& nummer)
{
    const QString ordner = QFileInfo(ziel).absolutePath();
    // The file without a name gets one through /proc when it takes the target's place.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::open(nativ(ordner).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
    }
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = freierName(ziel);
        const int fd = ::open(nativ(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        nummer = errno;
        if (nummer != EEXIST)
            break;
    }
    name.clear();
    return -1;
}

} // namespace

QString zuGrossZumSchreiben(const QString& pfad)
{
    return QStringLiteral("Die Datei %1 wäre größer als %2 MB und könnte dann nicht mehr gelesen werden; sie wird "
                          "daher nicht geschrieben")
        .arg(QDir::toNativeSeparators(pfad))
        .arg(kGroessteLesbareDatei / (1024 * 1024));
}

std::unique_ptr<Schreibdatei> QtDateischreiber::oeffnen(const QString& pfad, QString& fehler, const QString& vorbild)
{
    // A pipe or device in the target's place (also through a link) is never replaced.
    fehler = keineGewoehnlicheDatei(pfad);
    if (!fehler.isEmpty())
        return nullptr;
    const QString ziel = endziel(pfad);
    // A file the user made read-only is not replaced.
    if (QFileInfo::exists(ziel) && ::access(nativ(ziel).constData(), W_OK) != 0) {
        fehler = anlegefehler(pfad, errno);
        return nullptr;
    }
    QString name;
    int nummer = 0;
    const int fd = anlegen(ziel, name, nummer);
    if (fd < 0) {
        fehler = anlegefehler(pfad, nummer);
        return nullptr;
    }
    return std::make_unique<Temporaerdatei>(pfad, ziel, vorbild, fd, name);
}

} // namespace vetlon
