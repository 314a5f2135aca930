#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/startsperre.h"

namespace vetlon {
namespace {

// A folder that belongs to another user: as root, a fresh one given to "nobody"; an ordinary
// user finds one of root's. Empty when there is none.
QString fremderOrdner(const QTemporaryDir& frisch)
{
    if (::geteuid() == 0)
        return ::chown(QFile::encodeName(frisch.path()).constData(), 65534, 65534) == 0 ? frisch.path() : QString();
    const QFileInfo wurzel(QDir::rootPath());
    return wurzel.ownerId() != ::geteuid() ? wurzel.absoluteFilePath() : QString();
}

// The lock lies in the runtime folder the session names; one that belongs to another user is
// not taken: the lock goes to a folder of the user's own that no one else may enter.
TEST(Startsperre, ImLaufzeitordnerDesBenutzers)
{
    const bool gesetzt = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray vorher = qgetenv("XDG_RUNTIME_DIR");
    const auto zurueck = qScopeGuard([&] {
        if (gesetzt)
            qputenv("XDG_RUNTIME_DIR", vorher);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    });
    QTemporaryDir laufzeit, frisch, daten;
    ASSERT_TRUE(laufzeit.isValid() && frisch.isValid() && daten.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700), 0);
    const QString fremd = fremderOrdner(frisch);
    if (fremd.isEmpty())
        GTEST_SKIP() << "no folder of another user at hand";
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    EXPECT_EQ(startsperrePfad(daten.path()), laufzeit.filePath(QStringLiteral("VetlonNP.lock")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fremd));
    const QFileInfo ordner(QFileInfo(startsperrePfad(daten.path())).path());
    EXPECT_NE(ordner.absoluteFilePath(), QFileInfo(fremd).absoluteFilePath());
    EXPECT_EQ(ordner.ownerId(), ::getuid());
    EXPECT_EQ(ordner.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

} // namespace
} // namespace vetlon
