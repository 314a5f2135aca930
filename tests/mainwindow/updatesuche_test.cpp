#include <gtest/gtest.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <QAction>

#include "mainwindow/haupt.h"
#include "mainwindow/updatesuche.h"
#include "support/dateidialog.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"

namespace vetlon {
namespace {

// A tiny HTTP server on 127.0.0.1: answers each path with a fixed raw response. A response
// of "" leaves the connection open and silent; a path not listed gets 404.
class Testserver : public QObject {
public:
    Testserver()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, s, [this, s] { anfrage(s); });
            }
        });
    }
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    static QByteArray ok(const QByteArray& inhalt, qint64 laenge = -1)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(laenge < 0 ? inhalt.size() : laenge)
            + "\r\nConnection: close\r\n\r\n" + inhalt;
    }
    QHash<QByteArray, QByteArray> antworten;
    QList<QByteArray> pfade;

private:
    void anfrage(QTcpSocket* s)
    {
        QByteArray& puffer = m_puffer[s];
        puffer += s->readAll();
        if (!puffer.contains("\r\n\r\n"))
            return;
        const QByteArray pfad = puffer.split(' ').value(1);
        pfade << pfad;
        const QByteArray antwort = antworten.value(
            pfad, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        if (antwort.isEmpty())
            return;
        s->write(antwort);
        s->disconnectFromHost();
    }
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_puffer;
};

class UpdatesucheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        suche.basisadresse = server.basis();
        suche.datenordner = ordner.path() + QLatin1Char('/');
        suche.zeitlimitMs = 3000;
        dateidialog.pfad = ordner.filePath(QStringLiteral("neu.zip"));
    }
    void version(const QByteArray& inhalt) { server.antworten["/check/vetlon_update.dat"] = Testserver::ok(inhalt); }

    QTemporaryDir ordner;
    Testserver server;
    SkriptMeldungen meldungen;
    Updatesuche suche{meldungen};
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
        suche.pruefen(true);
        ASSERT_EQ(meldungen.boxen.size(), 1) << f.datei.toStdString();
        const Box& box = meldungen.boxen[0];
        switch (f.ergebnis) {
        case Neuer:
            EXPECT_TRUE(box.text.startsWith(QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Version ")))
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
        suche.pruefen(false);
        EXPECT_EQ(meldungen.boxen.size(), f.ergebnis == Neuer ? 1 : 0) << f.datei.toStdString();
    }
    EXPECT_EQ(server.pfade.value(0), QByteArray("/check/vetlon_update.dat"));
}

TEST_F(UpdatesucheTest, DieFrageNenntDieVersionOhneZeilenende)
{
    version("19.01\r\n<script>\n");
    meldungen.standardantwort = IDNO;
    suche.pruefen(true);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].text, QStringLiteral("Eine neue Version von Vetlon ist vorhanden. Soll die Version "
                                                      "19.01 aus dem Internet heruntergeladen und installiert werden?"));
}

TEST_F(UpdatesucheTest, StartpruefungMeldetNurEineNeuereVersion)
{
    version("19.00\n");
    suche.pruefen(false);
    server.antworten.clear();
    suche.pruefen(false); // 404
    EXPECT_TRUE(meldungen.boxen.isEmpty());
    version("19.01\n");
    meldungen.standardantwort = IDNO;
    suche.pruefen(false);
    EXPECT_EQ(meldungen.boxen.size(), 1);
}

TEST_F(UpdatesucheTest, Status404UndZeitlimit)
{
    suche.pruefen(true);
    ASSERT_EQ(meldungen.boxen.size(), 1);
    EXPECT_EQ(meldungen.boxen[0].art, Boxart::Fehler);
    EXPECT_TRUE(meldungen.boxen[0].text.endsWith(
        QStringLiteral("folgenden Fehlermeldung:\r\rStatus: 404 (Die Datei mit der aktuellen Versionsnummer ist "
                       "nicht vorhanden.)")));

    server.antworten["/check/vetlon_update.dat"] = "HTTP/1.1 500 Fehler\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(suche.F_URLInhalt(suche.basisadresse + Updatesuche::kVersionspfad), QStringLiteral("Status: 500"));

    // A server that accepts and never answers: the check ends after its time limit.
    server.antworten["/check/vetlon_update.dat"] = "";
    suche.zeitlimitMs = 300;
    EXPECT_EQ(suche.F_URLInhalt(suche.basisadresse + Updatesuche::kVersionspfad),
              QStringLiteral("Status: Internetverbindung konnte nicht aufgebaut werden."));
    // Nobody listening at all.
    EXPECT_EQ(suche.F_URLInhalt(QStringLiteral("http://127.0.0.1:1/x")),
              QStringLiteral("Status: Internetverbindung konnte nicht aufgebaut werden."));
}

TEST_F(UpdatesucheTest, DownloadWirdNurVollstaendigBehalten)
{
    const QString ziel = ordner.filePath(QStringLiteral("neu.zip"));
    server.antworten["/vetlon.zip"] = Testserver::ok("ABCDEFGH");
    EXPECT_TRUE(suche.herunterladen(suche.basisadresse + Updatesuche::kArchivpfad, ziel));
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ABCDEFGH"));
    f.close();

    // Announced 100 bytes, sent 4, then closed: the earlier file stays untouched, no temp is left.
    server.antworten["/vetlon.zip"] = Testserver::ok("WXYZ", 100);
    EXPECT_FALSE(suche.herunterladen(suche.basisadresse + Updatesuche::kArchivpfad, ziel));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ABCDEFGH"));
    const QString neu = ordner.filePath(QStringLiteral("nie.zip"));
    EXPECT_FALSE(suche.herunterladen(suche.basisadresse + Updatesuche::kArchivpfad, neu));
    EXPECT_FALSE(QFile::exists(neu));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"neu.zip"});
}

TEST_F(UpdatesucheTest, PortableVersionUndInstallerWerdenGespeichertNieGestartet)
{
    version("19.01\n");
    server.antworten["/vetlon.zip"] = Testserver::ok("PK");
    suche.V_BL_portabel = true;
    meldungen.antworten = {IDYES};
    suche.pruefen(true);
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_TRUE(meldungen.boxen[1].text.startsWith(QStringLiteral("Die portable Version von Vetlon wurde erfolgreich")));
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("neu.zip"))));

    // Installed: the self-closing notice, then the installer lands in the data folder.
    meldungen.boxen.clear();
    suche.V_BL_portabel = false;
    server.antworten["/vetlon_setup.exe"] = Testserver::ok("MZ");
    meldungen.antworten = {IDYES};
    suche.pruefen(true);
    ASSERT_EQ(meldungen.boxen.size(), 3);
    EXPECT_EQ(meldungen.boxen[1].schliessenNachMs, 12000);
    EXPECT_EQ(meldungen.boxen[1].titel, QStringLiteral("Information zum Download"));
    EXPECT_EQ(meldungen.boxen[2].art, Boxart::Information);
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("vetlon_setup.exe"))));

    // A failed installer download says so.
    meldungen.boxen.clear();
    server.antworten.remove("/vetlon_setup.exe");
    QFile::remove(ordner.filePath(QStringLiteral("vetlon_setup.exe")));
    meldungen.antworten = {IDYES};
    suche.pruefen(true);
    ASSERT_EQ(meldungen.boxen.size(), 3);
    EXPECT_EQ(meldungen.boxen[2].text, QStringLiteral("A C H T U N G ! ! !\r\rDie Installationsdatei von Vetlon "
                                                      "konnte nicht heruntergeladen werden."));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("vetlon_setup.exe"))));
}

TEST_F(UpdatesucheTest, MenueDesHauptfenstersNutztDieAdresseAusDenEinstellungen)
{
    QFile ini(ordner.filePath(QStringLiteral("vetlon.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Update]\r\nAdresse=" + server.basis().toLatin1() + "\r\n");
    ini.close();
    version("19.00\n");
    FesteUhr uhr;
    uhr.setzen(2024, 3, 15, 10, 0);
    SkriptDesktop desktop;
    TC_FORM_Haupt h(meldungen, uhr, desktop, ordner.path(), ordner.path());
    // The automatic check at creation asks nothing without a screen.
    ASSERT_TRUE(h.C_MItem_AutoUpdate->isChecked());
    EXPECT_TRUE(server.pfade.isEmpty());
    h.C_MItem_Updatesuche->trigger();
    EXPECT_EQ(server.pfade, QList<QByteArray>{"/check/vetlon_update.dat"});
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("Es ist kein Programm-Update verfügbar.\r(Version 19.00 ist aktuell.)")});
}

} // namespace
} // namespace vetlon
