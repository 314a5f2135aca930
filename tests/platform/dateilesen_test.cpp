// Every file the program reads goes through one reader that opens only regular files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/dateilesen.h"
#include "platform/dateistand.h"
#include "platform/textdatei.h"
#include "support/fifowaechter.h"
#include "support/testschreiber.h"

using namespace vetlon;

namespace {

// A socket in the file system, as a program that listens on it leaves one.
bool socketAnlegen(const QString& pfad)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(pfad);
    if (s < 0 || size_t(name.size()) >= sizeof adresse.sun_path)
        return false;
    memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
    const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return ok;
}

} // namespace

// What is no regular file is refused before it is opened (opening a device can act on it), with
// what it is; also through a link, and whichever road reads it (text, copy, the stand of a file).
TEST(Dateilesen, NurGewoehnlicheDateienWerdenGelesen)
{
    QTemporaryDir dir;
    Fifowaechter pipe(dir.filePath("pipe.dat"));
    ASSERT_TRUE(pipe.angelegt());
    ASSERT_TRUE(QFile::link(dir.filePath("pipe.dat"), dir.filePath("zurpipe.dat")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("ordner.dat")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("null.dat")));
    ASSERT_TRUE(socketAnlegen(dir.filePath("socket.dat")));
    const struct {
        const char* name;
        QString pfad;
        QString fehler;
    } faelle[] = {
        {"FIFO", dir.filePath("pipe.dat"), "Der Pfad " + dir.filePath("pipe.dat") + " ist eine benannte Pipe (FIFO) und keine Datei"},
        {"Verweis auf einen FIFO", dir.filePath("zurpipe.dat"),
         "Der Pfad " + dir.filePath("zurpipe.dat") + " ist eine benannte Pipe (FIFO) und keine Datei"},
        {"Gerät", "/dev/zero", QString::fromUtf8("Der Pfad /dev/zero ist ein Gerät und keine Datei")},
        {"Verweis auf ein Gerät", dir.filePath("null.dat"),
         "Der Pfad " + dir.filePath("null.dat") + QString::fromUtf8(" ist ein Gerät und keine Datei")},
        {"Socket", dir.filePath("socket.dat"), "Der Pfad " + dir.filePath("socket.dat") + " ist ein Socket und keine Datei"},
        {"Ordner", dir.filePath("ordner.dat"), "Der Pfad " + dir.filePath("ordner.dat") + " ist ein Ordner und keine Datei"},
        {"fehlt", dir.filePath("fehlt.dat"), "Die Datei " + dir.filePath("fehlt.dat") + " wurde nicht gefunden"},
    };
    Testschreiber schreiber;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Dateiinhalt d = dateiLesen(f.pfad);
        EXPECT_FALSE(d.ok);
        EXPECT_EQ(d.fehler, f.fehler);
        EXPECT_EQ(textdateiLesen(f.pfad).fehler, f.fehler);
        EXPECT_EQ(dateiKopieren(schreiber, f.pfad, dir.filePath("kopie.dat")), f.fehler);
        EXPECT_FALSE(QFile::exists(dir.filePath("kopie.dat")));
        EXPECT_EQ(keineGewoehnlicheDatei(f.pfad), f.name == std::string("fehlt") ? QString() : f.fehler);
        EXPECT_FALSE(gewoehnlicheDatei(f.pfad));
    }
    // The stand of a file that another program may have changed: unreadable, never equal.
    for (const QString& pfad : {dir.filePath("pipe.dat"), dir.filePath("null.dat")})
        EXPECT_TRUE(inzwischenGeaendert(pfad, dateistand(pfad)));
    EXPECT_FALSE(pipe.geoeffnet()) << "looked at, never opened";
    EXPECT_FALSE(pipe.ausgeloest());
}

TEST(Dateilesen, GroesseHatEineGrenze)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("x.dat");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray einMB(1024 * 1024, 'x');
    f.write(einMB);
    f.close();
    EXPECT_EQ(dateiLesen(pfad, einMB.size()).bytes, einMB);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
    f.close();
    const Dateiinhalt zuGross = dateiLesen(pfad, einMB.size());
    EXPECT_FALSE(zuGross.ok);
    EXPECT_TRUE(zuGross.bytes.isEmpty());
    EXPECT_EQ(zuGross.fehler, QString::fromUtf8("Die Datei %1 ist größer als 1 MB und wird daher nicht gelesen").arg(pfad));
    // An empty file is a file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    const Dateiinhalt leer = dateiLesen(pfad);
    EXPECT_TRUE(leer.ok);
    EXPECT_TRUE(leer.bytes.isEmpty());
}
