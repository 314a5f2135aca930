#include <QElapsedTimer>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sicherung.h"
#include "platform/textdatei.h"
#include "support/dateirechte.h"
#include "support/testschreiber.h"

using namespace vetlon;

namespace {

// Version n of a file: enough lines that a torn write would show.
QStringList version(int n)
{
    QStringList z;
    z << QStringLiteral("*  Version %1").arg(n);
    for (int i = 0; i < 300; ++i)
        z << QStringLiteral("01.01.2024 Eintrag %1 der Version %2").arg(i).arg(n);
    z << QStringLiteral("@ E N D E");
    return z;
}

// -1 when the file is not one complete version.
int vollstaendigeVersion(const QString& pfad)
{
    const Leseergebnis r = textdateiLesen(pfad);
    if (!r.ok || r.zeilen.isEmpty())
        return -1;
    bool ok = false;
    const int n = r.zeilen.first().mid(11).toInt(&ok);
    if (!ok || r.zeilen != version(n))
        return -1;
    return n;
}

} // namespace

TEST(Sicherung, AlteDateiWirdZurSicherung)
{
    QtDateischreiber schreiber;
    QTemporaryDir dir;
    const QString dat = dir.filePath("vetlon.dat"), bak = dir.filePath("vetlon.bak");
    Textkodierung kodierung = Textkodierung::Windows1252;
    ASSERT_TRUE(textdateiSchreiben(schreiber, dat, {"alt"}).ok);
    const Sicherungsergebnis e = speichernMitSicherung(schreiber, dat, bak, {"neu"}, kodierung);
    EXPECT_TRUE(e.gespeichert);
    EXPECT_TRUE(e.sicherungsfehler.isEmpty());
    EXPECT_EQ(textdateiLesen(dat).zeilen, QStringList{"neu"});
    EXPECT_EQ(textdateiLesen(bak).zeilen, QStringList{"alt"});
}

// A save that cannot write the new text (the disk is full, say) leaves the backup as it was:
// an older backup is often the only copy of what was there before the last change.
TEST(Sicherung, FehlgeschlagenesSpeichernLaesstAuchDieSicherung)
{
    Testschreiber schreiber;
    QTemporaryDir dir;
    const QString dat = dir.filePath("vetlon.dat"), bak = dir.filePath("vetlon.bak");
    Textkodierung kodierung = Textkodierung::Windows1252;
    ASSERT_TRUE(textdateiSchreiben(schreiber, dat, {"gestern"}).ok);
    ASSERT_TRUE(textdateiSchreiben(schreiber, bak, {"vorgestern"}).ok);
    schreiber.sperren(dat, QStringLiteral("Datenträger voll"));
    const Sicherungsergebnis e = speichernMitSicherung(schreiber, dat, bak, {"heute"}, kodierung);
    EXPECT_FALSE(e.gespeichert);
    EXPECT_EQ(e.fehler, QStringLiteral("Datenträger voll"));
    EXPECT_EQ(textdateiLesen(dat).zeilen, QStringList{"gestern"});
    EXPECT_EQ(textdateiLesen(bak).zeilen, QStringList{"vorgestern"});
}

TEST(Sicherung, LeereOderFehlendeDateiErsetztDieSicherungNicht)
{
    QtDateischreiber schreiber;
    QTemporaryDir dir;
    const QString dat = dir.filePath("vetlon.dat"), bak = dir.filePath("vetlon.bak");
    Textkodierung kodierung = Textkodierung::Windows1252;
    ASSERT_TRUE(textdateiSchreiben(schreiber, bak, {"echte Daten"}).ok);
    EXPECT_TRUE(speichernMitSicherung(schreiber, dat, bak, {"Standard"}, kodierung).gespeichert);
    EXPECT_EQ(textdateiLesen(bak).zeilen, QStringList{"echte Daten"});
    QFile leer(dat);
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    leer.close();
    EXPECT_TRUE(speichernMitSicherung(schreiber, dat, bak, {"Standard"}, kodierung).gespeichert);
    EXPECT_EQ(textdateiLesen(bak).zeilen, QStringList{"echte Daten"});
}

// A child saves version after version; it is killed at random moments. After every kill the
// file is a complete version and the backup a complete, earlier one.
TEST(Sicherung, UeberstehtAbbruchMitSigkill)
{
    QtDateischreiber schreiber;
    QTemporaryDir dir;
    const QString dat = dir.filePath("vetlon.dat"), bak = dir.filePath("vetlon.bak");
    Textkodierung kodierung = Textkodierung::Windows1252;
    ASSERT_TRUE(textdateiSchreiben(schreiber, dat, version(0)).ok);
    int naechste = 1;
    auto* zufall = QRandomGenerator::global();
    // Kill within about three saves, however fast this machine is right now.
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < 3; ++i)
        speichernMitSicherung(schreiber, dat, bak, version(0), kodierung);
    int dauerUs = int(std::clamp<qint64>(uhr.nsecsElapsed() / 1000, 1000, 200000));
    for (int abbruch = 0; abbruch < 300; ++abbruch) {
        const int start = naechste;
        const pid_t kind = fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            for (int n = start;; ++n)
                speichernMitSicherung(schreiber, dat, bak, version(n), kodierung);
        }
        usleep(zufall->bounded(200, 3 * dauerUs));
        kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);

        const int d = vollstaendigeVersion(dat);
        ASSERT_GE(d, 0) << "vetlon.dat torn after kill " << abbruch;
        if (QFile::exists(bak)) {
            const int b = vollstaendigeVersion(bak);
            ASSERT_GE(b, 0) << "vetlon.bak torn after kill " << abbruch;
            ASSERT_LE(b, d) << "backup is newer than the file after kill " << abbruch;
        }
        // A loaded machine may let the writer finish nothing in the time given: give it more.
        if (d < start)
            dauerUs = std::min(dauerUs * 2, 500000);
        naechste = d + 1;
    }
    EXPECT_GT(naechste, 20) << "the writer made too little progress to test anything";
}

// Two names are one file when they lead to the same file on disk; letter case makes another file.
TEST(Sicherung, DieselbeDateiIstDieGleicheAufDerPlatte)
{
    QtDateischreiber schreiber;
    QTemporaryDir dir;
    const QString dat = dir.filePath("vetlon.dat");
    ASSERT_TRUE(textdateiSchreiben(schreiber, dat, {"x"}).ok);
    ASSERT_TRUE(QFile::link(dat, dir.filePath("verweis.dat")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("unter"));
    const struct {
        QString anderer;
        bool gleich;
    } faelle[] = {
        {dat, true},
        {dir.path() + "/unter/../vetlon.dat", true},
        {dir.filePath("verweis.dat"), true},
        {dir.filePath("VETLON.DAT"), false},            // missing: compared by name, with case
        {dir.path() + "/./vetlon.dat", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(dieselbeDatei(f.anderer, dat), f.gleich) << f.anderer.toStdString();
    ASSERT_TRUE(textdateiSchreiben(schreiber, dir.filePath("VETLON.DAT"), {"y"}).ok);
    EXPECT_FALSE(dieselbeDatei(dir.filePath("VETLON.DAT"), dat));
}

// A file written over another keeps that file's mode, a new file gets what the umask leaves,
// and a new copy its source's mode; a copy is no more open to group and others than the file it
// copies, while its owner may still replace it. Group rights hold only for the group they were
// given to. Until the new file replaces the target it is open to its owner only, so that no one
// can open it meanwhile and read what it is given later.
TEST(Sicherung, DateirechteBleibenBeiKopieUndErsatz)
{
    enum AndereGruppe { keine, fremdeQuelle = 1, fremdesZiel = 2 };
    struct Fall {
        const char* name;
        int quelle;   // mode of the copied file; 0: no copy
        int ziel;     // mode of the file replaced; 0: a new file
        mode_t umask;
        int erwartet;
        int andereGruppe = keine;
    };
    const Fall faelle[] = {
        {"private Kopie als neue Datei", 0600, 0, 022, 0600},
        {"private Kopie über eine lesbare Datei", 0600, 0644, 022, 0600},
        {"für die Gruppe lesbare Kopie", 0640, 0, 022, 0640},
        {"neue Kopie mit den Rechten der Quelle", 0640, 0, 077, 0640},
        {"schreibgeschützte Quelle", 0400, 0, 022, 0600},
        {"lesbare Kopie über eine private Datei", 0644, 0600, 022, 0600},
        {"private Datei neu geschrieben", 0, 0600, 022, 0600},
        {"für die Gruppe lesbare Datei neu geschrieben", 0, 0640, 077, 0640},
        {"neue Datei", 0, 0, 022, 0644},
        {"neue Datei mit privater umask", 0, 0, 077, 0600},
        {"Kopie einer Datei anderer Gruppe", 0640, 0, 022, 0600, fremdeQuelle},
        {"Datei anderer Gruppe neu geschrieben", 0, 0660, 022, 0600, fremdesZiel},
    };
    const gid_t fremd = fremdeGruppe();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.andereGruppe && fremd == gid_t(-1))
            continue;   // neither root nor in a second group: no file of another group can be made
        const Umask umask(f.umask);
        QTemporaryDir dir;
        const QString quelle = dir.filePath("vetlon.dat"), ziel = dir.filePath("vetlon.bak");
        QtDateischreiber echt;
        auto anlegen = [&](const QString& pfad, int modus, bool andereGruppe) {
            ASSERT_TRUE(textdateiSchreiben(echt, pfad, {"alt"}).ok);
            ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), mode_t(modus)), 0);
            if (andereGruppe) {
                ASSERT_EQ(::chown(QFile::encodeName(pfad).constData(), uid_t(-1), fremd), 0);
            }
        };
        if (f.quelle)
            anlegen(quelle, f.quelle, f.andereGruppe & fremdeQuelle);
        if (f.ziel)
            anlegen(ziel, f.ziel, f.andereGruppe & fremdesZiel);
        const QStringList vorher = fuerAndereOffen(dir.path());
        Testschreiber schreiber;
        QStringList offen;
        schreiber.fehler = [&](const QString&) {
            for (const QString& d : fuerAndereOffen(dir.path()))
                if (!vorher.contains(d) && !offen.contains(d))
                    offen << d;
            return QString();
        };
        const Schreibergebnis r = sicherSchreiben(schreiber, ziel, "neu\r\n", f.quelle ? quelle : QString());
        ASSERT_TRUE(r.ok) << r.fehler.toStdString();
        EXPECT_EQ(dateimodus(ziel), f.erwartet) << QString::number(dateimodus(ziel), 8).toStdString();
        EXPECT_TRUE(offen.isEmpty()) << offen.join(u',').toStdString();
    }
}
