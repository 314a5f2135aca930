#pragma once
#include <QByteArray>
#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vetlon {

// How a child process is kept from writing: a file-size limit of a few bytes, or no right to
// write in folders it does not own (see `alsGewoehnlicherBenutzer`).
enum class Schreibsperre { Dateigroesse, KeinSchreibrecht };

// Root may write everywhere, whatever a folder's mode says: a child of root becomes the user
// "nobody". An ordinary user stays who they are, for whom a folder's mode already holds. False
// when root could not change.
inline bool alsGewoehnlicherBenutzer()
{
    if (::geteuid() != 0)
        return true;
    const gid_t niemand = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(niemand) == 0 && ::setuid(niemand) == 0;
}

struct Kindergebnis {
    bool normalBeendet = false;
    QByteArray ausgabe;  // what `arbeit` returned
};

// Runs `arbeit` in a forked child under `sperre` and hands back what it returned. The child
// shares the parent's state at the moment of the fork (windows, files, scripted boxes) and
// ends without running any destructor, so the parent's temporary folders stay its own.
inline Kindergebnis imKindprozess(Schreibsperre sperre, const std::function<QByteArray()>& arbeit)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return {};
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (sperre == Schreibsperre::Dateigroesse) {
            // Over the limit, write() fails with EFBIG instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{64, 64};
            if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
                ::_exit(3);
        } else if (!alsGewoehnlicherBenutzer()) {
            ::_exit(3);
        }
        const QByteArray a = arbeit();
        qsizetype geschrieben = 0;
        while (geschrieben < a.size()) {
            const ssize_t n = ::write(rohr[1], a.constData() + geschrieben, size_t(a.size() - geschrieben));
            if (n <= 0)
                ::_exit(4);
            geschrieben += n;
        }
        ::_exit(0);
    }
    ::close(rohr[1]);
    Kindergebnis e;
    char puffer[4096];
    ssize_t n;
    while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0)
        e.ausgabe.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    if (kind > 0 && ::waitpid(kind, &status, 0) == kind)
        e.normalBeendet = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return e;
}

} // namespace vetlon
