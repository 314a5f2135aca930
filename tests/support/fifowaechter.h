#pragma once
// A named pipe for a test that must not hang the run. A program that opens the pipe to read it
// waits for a writer, maybe for ever; when the test has not ended within its time, the watchdog
// opens the pipe for writing and closes it again, over and over, so that every reader sees an
// empty file and the test goes on to fail, instead of blocking the whole run.
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vetlon {

class Fifowaechter {
public:
    explicit Fifowaechter(const QString& pfad, std::chrono::seconds frist = std::chrono::seconds(10))
        : m_pfad(QFile::encodeName(pfad)), m_angelegt(::mkfifo(m_pfad.constData(), 0600) == 0)
    {
        if (m_angelegt)
            m_faden = std::thread([this, frist] { wachen(frist); });
    }
    ~Fifowaechter()
    {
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
    // Whether a reader was still waiting on the pipe when the time was up.
    bool ausgeloest() const { return m_ausgeloest; }

private:
    void wachen(std::chrono::seconds frist)
    {
        std::unique_lock<std::mutex> sperre(m_mutex);
        if (m_signal.wait_for(sperre, frist, [this] { return m_ende; }))
            return;
        while (!m_ende) {
            // Only succeeds while a reader has the pipe open, or waits in opening it.
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                m_ausgeloest = true;
            }
            m_signal.wait_for(sperre, std::chrono::milliseconds(50), [this] { return m_ende; });
        }
    }

    QByteArray m_pfad;
    bool m_angelegt;
    std::atomic<bool> m_ausgeloest{false};
    bool m_ende = false;
    std::mutex m_mutex;
    std::condition_variable m_signal;
    std::thread m_faden;
};

} // namespace vetlon
