#pragma once
// Who may read the files of a folder: the files it lists, and the files the process holds
// open there, a temporary file without a name among them.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace vetlon {

// The mode bits of `pfad` (following links), -1 when it cannot be read.
inline int dateimodus(const QString& pfad)
{
    struct stat s {};
    return ::stat(QFile::encodeName(pfad).constData(), &s) == 0 ? int(s.st_mode & 07777) : -1;
}

// Each file of `ordner` that group or others may read or write, with its mode in octal.
inline QStringList fuerAndereOffen(const QString& ordner)
{
    QStringList r;
    auto pruefen = [&r](const QString& name, const QString& pfad) {
        const int m = dateimodus(pfad);
        if (m >= 0 && (m & 077))
            r << name + QStringLiteral(" ") + QString::number(m, 8);
    };
    const QDir d(ordner);
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        pruefen(name, d.filePath(name));
    const QString innen = QDir(ordner).canonicalPath() + u'/';
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString ziel = QFile::symLinkTarget(fds.filePath(fd));
        if (ziel.startsWith(innen))
            pruefen(QStringLiteral("offen: ") + ziel.mid(innen.size()), fds.filePath(fd));
    }
    return r;
}

// A group other than the process's own that it may give a file: any for root, else one of its
// further groups; -1 when there is none.
inline gid_t fremdeGruppe()
{
    const gid_t eigene = ::getegid();
    if (::geteuid() == 0)
        return eigene == 4242 ? 4243 : 4242;
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> gruppen(size_t(n > 0 ? n : 0));
    if (n > 0 && ::getgroups(n, gruppen.data()) == n)
        for (const gid_t g : gruppen)
            if (g != eigene)
                return g;
    return gid_t(-1);
}

// Sets the process's umask for its lifetime: the mode a new file gets on a usual machine.
class Umask {
public:
    explicit Umask(mode_t m) : m_vorher(::umask(m)) {}
    ~Umask() { ::umask(m_vorher); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_vorher;
};

} // namespace vetlon
