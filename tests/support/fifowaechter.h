#pragma once
// A named pipe for a test that must not hang the run. A program that opens the pipe to read it
// waits for a writer, maybe for ever, and one that opens it to write waits for a reader; when
// the test has not ended within its time, the watchdog opens the pipe for writing and closes it
// again, over and over, so that every reader sees an empty file, and keeps it open for reading,
// dropping whatever is written, so that every writer goes on; the test then goes on to fail,
// instead of blocking the whole run.
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vetlon {

class Fifowaechter {
public:
    explicit Fifowaechter(const QString& pfad, std::chrono::seconds frist = std::chrono::seconds(10))
        : m_pfad(QFile::encodeName(pfad)), m_angelegt(::mkfifo(m_pfad.constData(), 0600) == 0),
          m_oeffnungen(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_oeffnungen >= 0 && (!m_angelegt || ::inotify_add_watch(m_oeffnungen, m_pfad.constData(), IN_OPEN) < 0)) {
            ::close(m_oeffnungen);
            m_oeffnungen = -1;
        }
        if (m_angelegt)
            m_faden = std::thread([this, frist] { wachen(frist); });
    }
    ~Fifowaechter()
    {
        if (m_oeffnungen >= 0)
            ::close(m_oeffnungen);
        {
            std::lock_guard<std::mutex> sperre(m_mutex);
            m_ende = true;
        }
        m_signal.notify_all();
        if (m_faden.joinable())
            m_faden.join();
    }
    Fifowaechter(const Fifowaechter&) = delete;
    Fifowaechter& operator=(const Fifowaechter&) = delete;

    bool angelegt() const { return m_angelegt; }
    // Whether a reader was still waiting on the pipe when the time was up, or a writer wrote to
    // it or held it open afterwards.
    bool ausgeloest() const { return m_ausgeloest; }

    // Whether anything opened the pipe so far (the watchdog's own opening after its time
    // counts too). Looking at it (stat) is no opening. True when that cannot be told.
    bool geoeffnet() const
    {
        if (m_oeffnungen < 0)
            return true;
        alignas(inotify_event) char puffer[4096];
        for (ssize_t n; (n = ::read(m_oeffnungen, puffer, sizeof puffer)) > 0;)
            for (ssize_t i = 0; i < n;) {
                const auto* ereignis = reinterpret_cast<const inotify_event*>(puffer + i);
                m_geoeffnet = m_geoeffnet || (ereignis->mask & IN_OPEN);   // not the watch's end
                i += ssize_t(sizeof(inotify_event) + ereignis->len);
            }
        return m_geoeffnet;
    }

private:
    void wachen(std::chrono::seconds frist)
    {
        std::unique_lock<std::mutex> sperre(m_mutex);
        if (m_signal.wait_for(sperre, frist, [this] { return m_ende; }))
            return;
        int leser = -1;
        while (!m_ende) {
            // Only succeeds while a reader has the pipe open, or waits in opening it; once the
            // watchdog reads itself, it always does.
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                if (leser < 0)
                    m_ausgeloest = true;
            }
            if (leser < 0)
                leser = ::open(m_pfad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (leser >= 0 && leeren(leser))
                m_ausgeloest = true;
            m_signal.wait_for(sperre, std::chrono::milliseconds(50), [this] { return m_ende; });
        }
        if (leser >= 0)
            ::close(leser);
    }
    // Drops what waits in the pipe; whether a writer wrote or still holds it open.
    static bool leeren(int leser)
    {
        char puffer[4096];
        bool geschrieben = false;
        for (;;) {
            const ssize_t n = ::read(leser, puffer, sizeof puffer);
            if (n > 0) {
                geschrieben = true;
                continue;
            }
            return geschrieben || (n < 0 && errno == EAGAIN);
        }
    }

    QByteArray m_pfad;
    bool m_angelegt;
    int m_oeffnungen;
    mutable bool m_geoeffnet = false;
    std::atomic<bool> m_ausgeloest{false};
    bool m_ende = false;
    std::mutex m_mutex;
    std::condition_variable m_signal;
    std::thread m_faden;
};

} // namespace vetlon
