#include "platform/endesignale.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vetlon {

namespace {

constexpr int kSignale[] = {SIGTERM, SIGHUP, SIGINT};

// The writing end for the handler; -1 while no instance listens.
volatile sig_atomic_t g_schreibende = -1;
int g_paar[2] = {-1, -1};

extern "C" void endesignalBehandeln(int)
{
    const int fd = g_schreibende;
    if (fd >= 0) {
        const char zeichen = 1;
        // A full socket already holds a request; nothing else may be done in a handler.
        [[maybe_unused]] const ssize_t n = ::write(fd, &zeichen, 1);
    }
}

} // namespace

Endesignale::Endesignale(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_paar) != 0)
        return;  // the program then ends on these signals as any program does
    m_melder = new QSocketNotifier(g_paar[1], QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, &Endesignale::lesen);
    g_schreibende = g_paar[0];
    struct sigaction aktion = {};
    aktion.sa_handler = endesignalBehandeln;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (const int s : kSignale)
        ::sigaction(s, &aktion, nullptr);
}

Endesignale::~Endesignale()
{
    if (!m_melder)
        return;
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (const int s : kSignale)
        ::sigaction(s, &standard, nullptr);
    g_schreibende = -1;
    delete m_melder;
    ::close(g_paar[0]);
    ::close(g_paar[1]);
    g_paar[0] = g_paar[1] = -1;
}

void Endesignale::lesen()
{
    char puffer[64];
    while (::read(g_paar[1], puffer, sizeof puffer) > 0) {
    }
    emit endeVerlangt();
}

} // namespace vetlon
