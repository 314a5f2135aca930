#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/startsperre.h"

namespace vetlon {
namespace {

// The lock lies in the runtime folder the session names; one that belongs to another user is
// not taken: the lock goes to a folder of the user's own that no one else may enter.
TEST(Startsperre, ImLaufzeitordnerDesBenutzers)
{
    QTemporaryDir laufzeit, fremd, daten;
    ASSERT_TRUE(laufzeit.isValid() && fremd.isValid() && daten.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(laufzeit.path()).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(fremd.path()).constData(), 65534, 65534), 0);
    const QByteArray vorher = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    EXPECT_EQ(startsperrePfad(daten.path()), laufzeit.filePath(QStringLiteral("VetlonNP.lock")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fremd.path()));
    const QFileInfo ordner(QFileInfo(startsperrePfad(daten.path())).path());
    EXPECT_NE(ordner.absoluteFilePath(), QFileInfo(fremd.path()).absoluteFilePath());
    EXPECT_EQ(ordner.ownerId(), ::getuid());
    EXPECT_EQ(ordner.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    qputenv("XDG_RUNTIME_DIR", vorher);
}

} // namespace
} // namespace vetlon
