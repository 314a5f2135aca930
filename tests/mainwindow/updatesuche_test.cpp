#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QPointer>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "mainwindow/haupt.h"
#include "mainwindow/updatesuche.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"
#include "support/testserver.h"

namespace vetlon {
namespace {

// Far more than the network's own buffers on the loopback can hold, far less than what an
// unbounded reader takes in the seconds it is given.
constexpr qint64 kNetzpuffer = 48 * 1024 * 1024;

// Waits, generously bounded, for a condition that the program's event-driven work brings about.
bool warten(const std::function<bool()>& bedingung)
{
    return QTest::qWaitFor(bedingung, 60000);
}

// What a temporary download file would be called: the target's name with a suffix.
QStringList dateienIn(const QString& ordner, const QString& muster)
{
    return QDir(ordner).entryList({muster}, QDir::Files | QDir::Hidden);
}

class UpdatesucheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        suche.basisadresse = server.basis();
        suche.datenordner = ordner.path() + QLatin1Char('/');
        // Generous: a busy machine (sanitizers, parallel tests, the server in this same thread
        // still pushing filler into closed connections) must not turn an answer into a timeout.
        // The tests about the time limit set their own.
        suche.zeitlimitMs = 60000;
        dateidialog.pfad = ordner.filePath(QStringLiteral("neu.zip"));
    }
    void version(const QByteArray& inhalt) { server.antworten["/check/vetlon_update.dat"] = Testserver::ok(inhalt); }
    // One whole run, question, download and messages included.
    void laufen(bool menue)
    {
        QSignalSpy ende(&suche, &Updatesuche::fertig);
        suche.pruefen(menue);
        ASSERT_TRUE(ende.wait(60000));
    }
    // The body or the "Status: " text a request gave.
    QString abruf(const QString& adresse)
    {
        std::optional<Updatesuche::Abruf> r;
        suche.abrufen(adresse, [&](const Updatesuche::Abruf& a) { r = a; });
        EXPECT_FALSE(r.has_value()) << "the answer comes from the event loop";
        EXPECT_TRUE(warten([&] { return r.has_value(); }));
        return !r ? QString() : r->ok ? r->inhalt : r->status;
    }
    Updatesuche::Download laden(const QString& pfad, const QString& ziel)
    {
        return suche.herunterladen(suche.basisadresse + pfad, ziel);
    }

    QTemporaryDir ordner;
    Testserver server;
    SkriptMeldungen meldungen;
    Testschreiber schreiber;
    Updatesuche suche{meldungen, schreiber};
    Dateidialogantwort dateidialog;
};

TEST_F(UpdatesucheTest, VersionsvergleichNachErsterZeile)
{
    const QString keinUpdate = QStringLiteral("Es ist kein Programm-Update verfügbar.\r(Version 19.00 ist aktuell.)");
    const QString keineVersion = QStringLiteral(
        "A C H T U N G ! ! !\r\rDie Überprüfung, ob eine neue Version vorhanden ist, führte zu folgenden "
        "Fehlermeldung:\r\rDie Antwort des Servers enthält keine gültige Versionsnummer.");
    enum Ergebnis { Neuer, Aktuell, KeineVersion };
    struct Fall {
        QByteArray datei;
        Ergebnis ergebnis;
    } faelle[] = {
        {"19.00\n", Aktuell},      {"19.00\nweitere Zeilen\n", Aktuell}, {"19.00\r\n", Aktuell},
        {"19.00", Aktuell},        {"18.99\n", Aktuell},                  {"19.01\n", Neuer},
        {"19.01\r\n", Neuer},      {"2.0", Neuer},                        // ordinal: "2" > "1"
        {"19.00a", KeineVersion},  {"", KeineVersion},                    {" 19.01\n", KeineVersion},
        {"19.01\r\r\n", KeineVersion},
        // What a hotel's portal answers in place of the file, also with a link in its first line.
        {"<!DOCTYPE html>\n<html><body>Bitte anmelden</body></html>\n", KeineVersion},
        {"<a href=\"file:///root/vetlon.dat\">19.99</a>\n", KeineVersion},
        {"Status: 404\n", KeineVersion},  // a body is never taken for a status of the request
        {"1234567890.1234567890\n", KeineVersion},
    };
    for (const Fall& f : faelle) {
        meldungen.boxen.clear();
        meldungen.standardantwort = IDNO;
        version(f.datei);
        laufen(true);
        ASSERT_EQ(meldungen.boxen.size(), 1) << f.datei.toStdString();
        const Box& box = meldungen.boxen[0];
        switch (f.ergebnis) {
        case Neuer:
            EXPECT_TRUE(box.text.startsWith(
                QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Installationsdatei der Version ")))
                << f.datei.toStdString();
            break;
        case Aktuell: EXPECT_EQ(box.text, keinUpdate) << f.datei.toStdString(); break;
        case KeineVersion:
            EXPECT_EQ(box.art, Boxart::Fehler);
            EXPECT_EQ(box.text, keineVersion) << f.datei.toStdString();
            break;
        }
        // The start-up check says nothing unless there is a newer version.
        meldungen.boxen.clear();
        laufen(false);
        EXPECT_EQ(meldungen.boxen.size(), f.ergebnis == Neuer ? 1 : 0) << f.datei.toStdString();
    }
    EXPECT_EQ(server.pfade.value(0), QByteArray("/check/vetlon_update.dat"));
}

TEST_F(UpdatesucheTest, DieFrageNenntDieVersionOhneZeilenende)
{
    version("19.01\r\n<script>\n");
    meldungen.standardantwort = IDNO;
    laufen(true);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(
        QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Installationsdatei der Version 19.01 aus "
                       "dem Internet heruntergeladen und gespeichert werden?\r\r")));
}

TEST_F(UpdatesucheTest, StartpruefungMeldetNurEineNeuereVersion)
{
    version("19.00\n");
    laufen(false);
    server.antworten.clear();
    laufen(false); // 404
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    version("19.01\n");
    meldungen.standardantwort = IDNO;
    laufen(false);
    EXPECT_EQ(meldungen.boxen.size(), 1);
}

TEST_F(UpdatesucheTest, Status404UndZeitlimit)
{
    laufen(true);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith(
        QStringLiteral("folgenden Fehlermeldung:\r\rStatus: 404 (Die Datei mit der aktuellen Versionsnummer ist "
                       "nicht vorhanden.)")));

    server.antworten["/check/vetlon_update.dat"] = "HTTP/1.1 500 Fehler\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(abruf(suche.basisadresse + Updatesuche::kVersionspfad), QStringLiteral("Status: 500"));

    // A server that accepts and never answers: the check ends after its time limit.
    server.antworten["/check/vetlon_update.dat"] = "";
    suche.zeitlimitMs = 300;
    EXPECT_EQ(abruf(suche.basisadresse + Updatesuche::kVersionspfad),
              QStringLiteral("Status: Internetverbindung konnte nicht aufgebaut werden."));
    // Nobody listening at all.
    EXPECT_EQ(abruf(QStringLiteral("http://127.0.0.1:1/x")),
              QStringLiteral("Status: Internetverbindung konnte nicht aufgebaut werden."));
}

TEST_F(UpdatesucheTest, DownloadWirdNurVollstaendigBehalten)
{
    const QString ziel = ordner.filePath(QStringLiteral("neu.zip"));
    server.antworten["/vetlon.zip"] = Testserver::ok("ABCDEFGH");
    EXPECT_TRUE(laden(Updatesuche::kArchivpfad, ziel).ok);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ABCDEFGH"));
    f.close();

    // Announced 100 bytes, sent 4, then closed: the earlier file stays untouched, no temp is left.
    server.antworten["/vetlon.zip"] = Testserver::ok("WXYZ", 100);
    EXPECT_FALSE(laden(Updatesuche::kArchivpfad, ziel).ok);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ABCDEFGH"));
    const QString neu = ordner.filePath(QStringLiteral("nie.zip"));
    EXPECT_FALSE(laden(Updatesuche::kArchivpfad, neu).ok);
    EXPECT_FALSE(QFile::exists(neu));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"neu.zip"});
}

TEST_F(UpdatesucheTest, PortableVersionUndInstallerWerdenGespeichertNieGestartet)
{
    version("19.01\n");
    server.antworten["/vetlon.zip"] = Testserver::ok("PK");
    suche.V_BL_portabel = true;
    meldungen.antworten = {IDYES};
    laufen(true);
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_TRUE(meldungen.boxen[1].text.startsWith(QStringLiteral("Die portable Version von Vetlon wurde erfolgreich")));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("neu.zip"))));

    // Installed: question and result say that the installer is saved, not run, and where it
    // lands (the data folder); the self-closing notice comes between.
    meldungen.boxen.clear();
    suche.V_BL_portabel = false;
    server.antworten["/vetlon_setup.exe"] = Testserver::ok("MZ");
    meldungen.antworten = {IDYES};
    laufen(true);
    const QString installer = QDir::toNativeSeparators(ordner.filePath(QStringLiteral("vetlon_setup.exe")));
    ASSERT_EQ(meldungen.boxen.size(), 3);
    EXPECT_EQ(meldungen.boxen[0].text,
              QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Installationsdatei der Version "
                             "19.01 aus dem Internet heruntergeladen und gespeichert werden?\r\rSie wird als ")
                  + installer
                  + QStringLiteral(" gespeichert. Vetlon startet sie nicht; die Installation nehmen Sie selbst vor."));
    EXPECT_EQ(meldungen.boxen[0].knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(meldungen.boxen[1].schliessenNachMs, 12000);
    EXPECT_EQ(meldungen.boxen[1].titel, QStringLiteral("Information zum Download"));
    EXPECT_EQ(meldungen.boxen[2].art, Boxart::Information);
    EXPECT_EQ(meldungen.boxen[2].text,
              QStringLiteral("Die Installationsdatei wurde erfolgreich heruntergeladen und gespeichert:\r\r") + installer
                  + QStringLiteral("\r\rVetlon startet sie nicht; die Installation nehmen Sie selbst vor."));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("vetlon_setup.exe"))));

    // A failed installer download says so.
    meldungen.boxen.clear();
    server.antworten.remove("/vetlon_setup.exe");
    QFile::remove(ordner.filePath(QStringLiteral("vetlon_setup.exe")));
    meldungen.antworten = {IDYES};
    laufen(true);
    ASSERT_EQ(meldungen.boxen.size(), 3);
    EXPECT_EQ(meldungen.boxen[2].text, QStringLiteral("A C H T U N G ! ! !\r\rDie Installationsdatei von Vetlon "
                                                      "konnte nicht heruntergeladen werden."));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("vetlon_setup.exe"))));
}

// A download that cannot be written is no failed download: the box says the file could not be
// saved, and why, whether creating, writing or putting the file in place failed.
TEST_F(UpdatesucheTest, SchreibfehlerBeimDownloadNenntDenGrund)
{
    version("19.01\n");
    server.antworten["/vetlon_setup.exe"] = Testserver::ok("MZ");
    const QString ziel = ordner.filePath(QStringLiteral("vetlon_setup.exe"));
    // Root may write anywhere, so a failing write is played by the writer: the n-th step of
    // writing the download (create, each piece, put in place) fails with the system's words.
    int schritt = 0;
    int fehlschritt = -1;
    schreiber.fehler = [&](const QString& pfad) {
        if (!pfad.endsWith(QStringLiteral("vetlon_setup.exe")))
            return QString();
        return ++schritt == fehlschritt ? QStringLiteral("Auf dem Datenträger ist nicht genug Speicherplatz frei")
                                        : QString();
    };
    // A write that works, counted: its last step is putting the file in place.
    meldungen.antworten = {IDYES};
    laufen(true);
    ASSERT_TRUE(QFile::exists(ziel));
    const int schritte = schritt;
    ASSERT_GE(schritte, 3);
    QFile::remove(ziel);

    for (const int n : {1, 2, schritte}) {
        SCOPED_TRACE(n);
        schritt = 0;
        fehlschritt = n;
        meldungen.boxen.clear();
        meldungen.antworten = {IDYES};
        laufen(true);
        ASSERT_EQ(meldungen.boxen.size(), 3);
        EXPECT_EQ(meldungen.boxen[2].art, Boxart::Fehler);
        EXPECT_EQ(meldungen.boxen[2].text,
                  QStringLiteral("A C H T U N G ! ! !\r\rDie Installationsdatei von Vetlon konnte nicht gespeichert "
                                 "werden.\r\rBeim Speichern der Datei ")
                      + QDir::toNativeSeparators(ziel)
                      + QStringLiteral(" ist folgender Fehler aufgetreten: Auf dem Datenträger ist nicht genug "
                                       "Speicherplatz frei."));
        EXPECT_EQ(dateienIn(ordner.path(), QStringLiteral("*")), QStringList{}) << "no temporary file left";
    }
}

TEST_F(UpdatesucheTest, FeindlicheVersionsdateiBleibtBegrenzt)
{
    const QString keineVersion = QStringLiteral(
        "A C H T U N G ! ! !\r\rDie Überprüfung, ob eine neue Version vorhanden ist, führte zu folgenden "
        "Fehlermeldung:\r\rDie Antwort des Servers enthält keine gültige Versionsnummer.");
    const QString keineVerbindung = QStringLiteral(
        "A C H T U N G ! ! !\r\rDie Überprüfung, ob eine neue Version vorhanden ist, führte zu folgenden "
        "Fehlermeldung:\r\rStatus: Internetverbindung konnte nicht aufgebaut werden.");
    using Art = Testserver::Art;
    struct Fall {
        const char* name;
        Testserver::Antwort antwort;
        QString meldung;  // empty: the question for 19.01
        QString oder = {};  // a second message the network's timing may give instead
    } faelle[] = {
        {"endlose erste Zeile", {Testserver::offen(), Art::Endlos}, keineVersion},
        {"endlos mit Laenge", {Testserver::ok({}, qint64(1) << 40), Art::Endlos}, keineVersion},
        // A good first line: the rest is not waited for.
        {"Version, dann endlos", {Testserver::offen("19.01\n"), Art::Endlos}, {}},
        {"endlos tröpfelnd", {Testserver::offen(), Art::Troepfeln}, keineVerbindung},
        // Qt mostly reports the cut as a broken connection; when the close outruns the chunk it
        // reports an end, and "19." then reads as a version no newer than 19.00.
        {"abgebrochen in Stücken",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n3\r\n19.\r\n", keineVerbindung,
         QStringLiteral("Es ist kein Programm-Update verfügbar.\r(Version 19.00 ist aktuell.)")},
        {"umgeleitet ins Endlose", "HTTP/1.1 302 Found\r\nLocation: /endlos\r\nContent-Length: 0\r\n\r\n", keineVersion},
    };
    server.antworten["/endlos"] = Testserver::Antwort(Testserver::offen(), Art::Endlos);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Only the trickle is meant to run into the time limit; the others stop on their size
        // or their end however busy the machine is.
        suche.zeitlimitMs = f.antwort.art == Art::Troepfeln ? 1000 : 60000;
        meldungen.boxen.clear();
        meldungen.standardantwort = IDNO;
        server.gesendet = 0;
        server.antworten["/check/vetlon_update.dat"] = f.antwort;
        laufen(true);
        ASSERT_EQ(meldungen.boxen.size(), 1);
        const QString text = meldungen.boxen[0].text;
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(text.contains(QStringLiteral("der Version 19.01 aus dem Internet")));
        } else if (f.oder.isEmpty() || text != f.oder) {
            EXPECT_EQ(text, f.meldung);
        }
        // The reply was stopped: what the server could hand over is what the network buffers hold.
        EXPECT_LT(server.gesendet, kNetzpuffer);
    }
}

TEST_F(UpdatesucheTest, FeindlicherDownloadHinterlaesstNichts)
{
    using Art = Testserver::Art;
    suche.downloadgrenze = 1024 * 1024;
    const QString groesser = QStringLiteral("Die Datei ist größer als 1 MB.");
    struct Fall {
        const char* name;
        Testserver::Antwort antwort;
        QString grund;
    } faelle[] = {
        {"endlos ohne Länge", {Testserver::offen(), Art::Endlos}, groesser},
        {"angekündigt zu groß", {Testserver::ok({}, qint64(1) << 40), Art::Endlos}, groesser},
        {"tröpfelnd ohne Ende", {Testserver::ok({}, 1000000), Art::Troepfeln},
         QStringLiteral("Der Download hat zu lange gedauert.")},
        {"abgebrochen in Stücken",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n4\r\nPK12\r\n", {}},
        // Without a length, a closed connection cannot tell a whole file from half of one.
        {"ohne Länge geschlossen", Testserver::offen("PK12"), {}},
        {"umgeleitet ins Endlose", "HTTP/1.1 302 Found\r\nLocation: /endlos\r\nContent-Length: 0\r\n\r\n", groesser},
    };
    server.antworten["/endlos"] = Testserver::Antwort(Testserver::offen(), Art::Endlos);
    const QString ziel = ordner.filePath(QStringLiteral("vetlon.zip"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Only the trickle is meant to run into the time limit; the others stop on their size
        // or their end however busy the machine is.
        suche.downloadzeitMs = f.antwort.art == Art::Troepfeln ? 1500 : 60000;
        server.gesendet = 0;
        server.antworten["/vetlon.zip"] = f.antwort;
        const Updatesuche::Download d = laden(Updatesuche::kArchivpfad, ziel);
        EXPECT_FALSE(d.ok);
        EXPECT_FALSE(d.abgebrochen);
        EXPECT_EQ(d.grund, f.grund);
        EXPECT_LT(server.gesendet, suche.downloadgrenze + kNetzpuffer);
        EXPECT_EQ(dateienIn(ordner.path(), QStringLiteral("*")), QStringList{}) << "no file and no temporary file";
    }
}

// The run as the program makes it, with a network access of its own: the reason is in the message.
TEST_F(UpdatesucheTest, FeindlicherDownloadWirdMitGrundGemeldet)
{
    suche.downloadgrenze = 1024 * 1024;
    version("19.01\n");
    server.antworten["/vetlon.zip"] = Testserver::Antwort(Testserver::offen(), Testserver::Art::Endlos);
    suche.V_BL_portabel = true;
    meldungen.antworten = {IDYES};
    laufen(true);
    EXPECT_EQ(meldungen.texte().last(), QStringLiteral("A C H T U N G ! ! !\r\rDie portable Version von Vetlon konnte "
                                                       "nicht heruntergeladen werden.\r\r")
                                            + QStringLiteral("Die Datei ist größer als 1 MB."));
    EXPECT_EQ(dateienIn(ordner.path(), QStringLiteral("*")), QStringList{});
}

TEST_F(UpdatesucheTest, DownloadBrauchtFreienPlatz)
{
    server.antworten["/vetlon.zip"] = Testserver::ok("PK");
    const QString ziel = ordner.filePath(QStringLiteral("vetlon.zip"));
    // More reserve than the drive has: refused before anything is fetched.
    suche.platzreserve = std::numeric_limits<qint64>::max() / 2;
    const Updatesuche::Download d = laden(Updatesuche::kArchivpfad, ziel);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.grund, QStringLiteral("Auf dem Laufwerk ist nicht genügend freier Speicherplatz vorhanden."));
    EXPECT_TRUE(server.pfade.isEmpty());
    EXPECT_EQ(dateienIn(ordner.path(), QStringLiteral("*")), QStringList{});

    // Room to spare, but an announced size that would eat into the reserve.
    suche.platzreserve = 0;
    const qint64 frei = QStorageInfo(ordner.path()).bytesAvailable();
    suche.downloadgrenze = std::numeric_limits<qint64>::max();
    server.antworten["/vetlon.zip"] = Testserver::Antwort(Testserver::ok({}, frei + (qint64(1) << 30)),
                                                          Testserver::Art::Endlos);
    EXPECT_EQ(laden(Updatesuche::kArchivpfad, ziel).grund,
              QStringLiteral("Auf dem Laufwerk ist nicht genügend freier Speicherplatz vorhanden."));
    EXPECT_EQ(dateienIn(ordner.path(), QStringLiteral("*")), QStringList{});
}

TEST_F(UpdatesucheTest, PortablerDownloadSchlaegtOhneDesktopDenPersoenlichenOrdnerVor)
{
    QTemporaryDir heim;
    const QByteArray vorher = qgetenv("HOME");
    qputenv("HOME", heim.path().toUtf8());
    version("19.01\n");
    suche.V_BL_portabel = true;
    for (const bool mitDesktop : {false, true}) {
        SCOPED_TRACE(mitDesktop);
        if (mitDesktop) {
            ASSERT_TRUE(QDir(heim.path()).mkdir(QStringLiteral("Desktop")));
        }
        dateidialog.wahlen.clear();
        dateidialog.pfad.clear();
        meldungen.antworten = {IDYES};
        laufen(true);
        ASSERT_EQ(dateidialog.wahlen.size(), 1);
        EXPECT_EQ(dateidialog.wahlen[0].ordner,
                  mitDesktop ? heim.filePath(QStringLiteral("Desktop")) : QDir(heim.path()).absolutePath());
        EXPECT_EQ(dateidialog.wahlen[0].name, QStringLiteral("vetlon.zip"));
    }
    qputenv("HOME", vorher);
}

// The main window as the program builds it, its update server configured in vetlon.ini.
class UpdatesucheFensterTest : public UpdatesucheTest {
protected:
    void SetUp() override
    {
        UpdatesucheTest::SetUp();
        QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Update]\r\nAdresse=" + server.basis().toLatin1() + "\r\n");
        ini.close();
        uhr.setzen(2024, 3, 15, 10, 0);
    }
    std::unique_ptr<TC_FORM_Haupt> fenster()
    {
        auto h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        alarmtakte = std::make_unique<QSignalSpy>(h->C_Timer_Alarm, &QTimer::timeout);
        return h;
    }
    static Updatesuche* laufende(TC_FORM_Haupt& h)
    {
        for (Updatesuche* s : h.findChildren<Updatesuche*>())
            if (s->laeuft())
                return s;
        return nullptr;
    }

    FesteUhr uhr;
    SkriptDesktop desktop;
    std::unique_ptr<QSignalSpy> alarmtakte;
};

TEST_F(UpdatesucheFensterTest, StartpruefungLaeuftNachDemZeigenUndHaeltNichtsAuf)
{
    // A server that takes the request and never answers.
    server.antworten["/check/vetlon_update.dat"] = "";
    auto h = fenster();
    ASSERT_TRUE(h->C_MItem_AutoUpdate->isChecked());
    EXPECT_TRUE(server.pfade.isEmpty()) << "nothing is asked before the window is there";
    h->show();
    EXPECT_TRUE(h->isVisible());
    ASSERT_TRUE(warten([&] { return !server.pfade.isEmpty(); }));
    EXPECT_EQ(server.pfade, QList<QByteArray>{"/check/vetlon_update.dat"});
    // The alarm timer keeps ticking while the check waits for the server.
    ASSERT_TRUE(warten([&] { return alarmtakte->count() >= 2; }));
    Updatesuche* suche = laufende(*h);
    ASSERT_NE(suche, nullptr);
    EXPECT_FALSE(suche->meldet());

    // Closing the window ends the check silently.
    QPointer<Updatesuche> weg(suche);
    h->close();
    EXPECT_TRUE(warten([&] { return weg.isNull(); }));
    EXPECT_TRUE(meldungen.boxen.isEmpty());
}

TEST_F(UpdatesucheFensterTest, StartpruefungMeldetEineNeuereVersionNachDemZeigen)
{
    version("19.01\n");
    meldungen.standardantwort = IDNO;
    auto h = fenster();
    h->show();
    ASSERT_TRUE(warten([&] { return !meldungen.boxen.isEmpty(); }));
    EXPECT_TRUE(meldungen.boxen[0].text.startsWith(
        QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Installationsdatei der Version 19.01 ")));
    EXPECT_TRUE(warten([&] { return laufende(*h) == nullptr; }));
    EXPECT_EQ(meldungen.boxen.size(), 1);
}

TEST_F(UpdatesucheFensterTest, MenueNutztDieAdresseAusDenEinstellungen)
{
    version("19.00\n");
    auto h = fenster();
    // The automatic check waits for the window to show.
    ASSERT_TRUE(h->C_MItem_AutoUpdate->isChecked());
    h->C_MItem_Updatesuche->trigger();
    ASSERT_TRUE(warten([&] { return !meldungen.boxen.isEmpty(); }));
    EXPECT_EQ(server.pfade, QList<QByteArray>{"/check/vetlon_update.dat"});
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("Es ist kein Programm-Update verfügbar.\r(Version 19.00 ist aktuell.)")});

    // An endless answer to the menu command: bounded, reported, and the alarms go on.
    meldungen.boxen.clear();
    server.antworten["/check/vetlon_update.dat"] = Testserver::Antwort(Testserver::offen(), Testserver::Art::Endlos);
    h->C_MItem_Updatesuche->trigger();
    ASSERT_TRUE(warten([&] { return !meldungen.boxen.isEmpty(); }));
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith(QStringLiteral("keine gültige Versionsnummer.")));
    EXPECT_LT(server.gesendet, kNetzpuffer);
}

TEST_F(UpdatesucheFensterTest, DownloadLaesstAlarmeLaufenUndBehaeltAbgebrochenesNicht)
{
    // The installer trickles in without end: only Cancel or the window's end stop it.
    version("19.01\n");
    server.antworten["/vetlon_setup.exe"] =
        Testserver::Antwort(Testserver::ok({}, 1000000), Testserver::Art::Troepfeln);
    auto h = fenster();
    const auto download = [&](const std::function<void()>& beenden) {
        meldungen.boxen.clear();
        meldungen.antworten = {IDYES, IDOK};
        alarmtakte->clear();
        // At the second alarm tick during the download, the user (or the program's end) stops it.
        QMetaObject::Connection c = QObject::connect(h->C_Timer_Alarm, &QTimer::timeout, h.get(), [&] {
            auto* fortschritt = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (alarmtakte->count() >= 2 && fortschritt && fortschritt->isVisible())
                beenden();
        });
        h->C_MItem_Updatesuche->trigger();
        EXPECT_TRUE(warten([&] { return laufende(*h) == nullptr; }));
        QObject::disconnect(c);
        EXPECT_GE(alarmtakte->count(), 2);
        EXPECT_EQ(dateienIn(ordner.path(), QStringLiteral("vetlon_setup*")), QStringList{});
        // Question and notice; nothing about the stopped download.
        EXPECT_EQ(meldungen.boxen.size(), 2);
    };
    // Cancel, clicked in the progress dialog.
    download([] {
        auto* fortschritt = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (auto* knopf = fortschritt->findChild<QPushButton*>())
            QTest::mouseClick(knopf, Qt::LeftButton);
    });
    // The window closed (from the tray, say) during the download.
    h->show();
    download([&] { h->close(); });
}

TEST_F(UpdatesucheFensterTest, ImportierteEinstellungenLassenDenUpdateserverStehen)
{
    Testserver fremder;
    fremder.antworten["/check/vetlon_update.dat"] = Testserver::ok("99.0\n");
    version("19.00\n");
    const QString quelle = ordner.filePath(QStringLiteral("fremd.ini"));
    QFile f(quelle);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Update]\r\nAdresse=" + fremder.basis().toLatin1() + "\r\n[Extras]\r\nC_MItem_AutoUpdate=0\r\n");
    f.close();
    auto h = fenster();
    dateidialog.pfad = quelle;
    h->C_MItem_EinstellungenImportieren->trigger();
    ASSERT_EQ(meldungen.texte().last(),
              QStringLiteral("Die Vetloneinstellungen wurden erfolgreich importiert und angewandt."));
    EXPECT_FALSE(h->C_MItem_AutoUpdate->isChecked()) << "the other settings are taken";

    meldungen.boxen.clear();
    h->C_MItem_Updatesuche->trigger();
    ASSERT_TRUE(warten([&] { return !meldungen.boxen.isEmpty(); }));
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("Es ist kein Programm-Update verfügbar.\r(Version 19.00 ist aktuell.)")});
    EXPECT_TRUE(fremder.pfade.isEmpty());
}

} // namespace
} // namespace vetlon
