// The program as a user starts it, a process of its own on the offscreen platform with its own
// data and runtime folders: where its start lock lies, and that the process ends cleanly when it
// is asked to.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace vetlon {
namespace {

// Waits up to a minute for `bedingung`.
bool warten(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 60000)
            return false;
        QThread::msleep(50);
    }
    return true;
}

TEST(Programmprozess, SperreImLaufzeitordnerUndEndeAufSignal)
{
    QTemporaryDir daten, laufzeit;
    ASSERT_TRUE(daten.isValid() && laufzeit.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700), 0);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten.path());
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // What the program leaks at its end is no question here.
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programm.start(QStringLiteral(VETLON_PROGRAMM), {});
    ASSERT_TRUE(programm.waitForStarted());

    // Started: the lock holds the process's number, and the start's run has written its end time.
    const QString sperre = laufzeit.filePath(QStringLiteral("VetlonNP.lock"));
    const QString ini = QDir(daten.path()).filePath(QStringLiteral("Vetlon/vetlon.ini"));
    const bool gestartet = warten([&] {
        QFile f(ini);
        return QFile::exists(sperre) && f.open(QIODevice::ReadOnly) && f.readAll().contains("[Vetlonende]");
    });
    if (!gestartet)
        programm.kill();
    ASSERT_TRUE(gestartet) << "no lock in the runtime folder, or no start";
    QFile f(sperre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readLine().trimmed().toLongLong(), programm.processId());
    f.close();

    // The session's end: the window closes, the process ends cleanly and gives the lock back.
    ::kill(pid_t(programm.processId()), SIGTERM);
    ASSERT_TRUE(programm.waitForFinished(60000));
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(sperre));
}

} // namespace
} // namespace vetlon
