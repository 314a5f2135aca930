// Files the user names in a dialog (Enter takes any typed path) or that a setting points to,
// which are no appointment, settings, holiday or picture files, or no files at all: empty
// files, binary data, a named pipe, a device. Nothing blocks the program or fills its memory,
// a German message says why, and vetlon.dat, vetlon.bak and vetlon.ini stay as they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "dialogs/bildleiste.h"
#include "editing/editor.h"
#include "evaluation/standarddatei.h"
#include "platform/textdatei.h"
#include "support/dateidialog.h"
#include "support/fenstertest.h"
#include "support/fifowaechter.h"

namespace vetlon {
namespace {

QByteArray bytesVon(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

bool anlegen(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

class GewaehlteDateien : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        ASSERT_TRUE(fremd.isValid());
        QStringList dat = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        dat.insert(dat.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("15.03.2024 Zahnarzt"));
        ASSERT_TRUE(textdateiAnlegen(datendatei(), dat).ok);
        dat.insert(dat.indexOf(V_ST_Blocksyntax[BlockEinmalig]) + 1, QStringLiteral("16.03.2024 Friseur"));
        ASSERT_TRUE(textdateiAnlegen(sicherungsdatei(), dat).ok);
        dateidialoge = dateidialogeBeantworten([this](QFileDialog& d) {
            return d.fileMode() == QFileDialog::Directory ? ordnerAntwort : antwort;
        });
    }

    QString datendatei() const { return ordner.filePath(QStringLiteral("vetlon.dat")); }
    QString sicherungsdatei() const { return ordner.filePath(QStringLiteral("vetlon.bak")); }
    QString inidatei() const { return ordner.filePath(QStringLiteral("vetlon.ini")); }

    // The main window as the program starts it, shown and active, so that keys reach it.
    std::unique_ptr<TC_FORM_Haupt> gestartet()
    {
        auto h = gezeigtesFenster();
        h->activateWindow();
        QCoreApplication::processEvents();
        return h;
    }
    // The visible editor, opened with the main window's button, active.
    TC_FORM_Editor* editorOeffnen(TC_FORM_Haupt& h)
    {
        h.C_PSBT_Vetloneditor->click();
        TC_FORM_Editor* e = h.vetloneditor;
        if (e) {
            e->activateWindow();
            QCoreApplication::processEvents();
        }
        return e;
    }
    void editorSchliessen(TC_FORM_Haupt& h)
    {
        if (h.vetloneditor)
            h.vetloneditor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList erfolge() const
    {
        QStringList e;
        for (const QString& t : meldungen.texte())
            if (t.contains(QStringLiteral("erfolgreich")))
                e << t;
        return e;
    }

    QTemporaryDir fremd;
    QString antwort, ordnerAntwort;
    std::unique_ptr<Dialogantworten> dateidialoge;
};

// A restore takes only a file that reads as an appointment file: both windows' commands, with
// what a user may pick or type.
TEST_F(GewaehlteDateien, WiederherstellenNimmtNurEineLesbareVetlondatei)
{
    Fifowaechter pipe(fremd.filePath(QStringLiteral("pipe.dat")), std::chrono::seconds(5));
    ASSERT_TRUE(pipe.angelegt());
    const QString leer = fremd.filePath(QStringLiteral("leer.dat"));
    const QString leerzeilen = fremd.filePath(QStringLiteral("leerzeilen.dat"));
    const QString binaer = fremd.filePath(QStringLiteral("bild.dat"));
    ASSERT_TRUE(anlegen(leer, {}));
    ASSERT_TRUE(anlegen(leerzeilen, "\r\n   \r\n\t\r\n"));
    ASSERT_TRUE(anlegen(binaer, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20)));
    const struct {
        const char* name;
        QString pfad;
        QString grund;
    } faelle[] = {
        {"leer", leer, QStringLiteral("Die Datei ist leer")},
        {"nur Leerzeilen", leerzeilen, QStringLiteral("Die Datei enthält nur Leerzeilen")},
        {"Binärdaten mit Nullbytes", binaer,
         QStringLiteral("Die Datei %1 enthält Nullbytes und ist in keiner lesbaren Textkodierung (Windows-1252, UTF-8 "
                        "oder UTF-16) gespeichert")
             .arg(binaer)},
        {"FIFO", fremd.filePath(QStringLiteral("pipe.dat")),
         QStringLiteral("Der Pfad %1 ist eine benannte Pipe (FIFO) und keine Datei").arg(fremd.filePath("pipe.dat"))},
        {"/dev/zero", QStringLiteral("/dev/zero"), QStringLiteral("Der Pfad /dev/zero ist ein Gerät und keine Datei")},
    };
    const QByteArray dat = bytesVon(datendatei()), bak = bytesVon(sicherungsdatei());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString abgelehnt = QStringLiteral("A C H T U N G ! ! !\r\rDie Datei ") + f.pfad
                                  + QStringLiteral(" konnte nicht wiederhergestellt werden!\rDie Fehlermeldung lautet: ")
                                  + f.grund + u'.';
        auto h = gestartet();
        meldungen.boxen.clear();
        antwort = f.pfad;

        // The main window's menu command, answered Yes.
        meldungen.antworten = {IDYES};
        h->C_MItem_SicherungWiederherstellen->trigger();
        EXPECT_EQ(meldungen.texte().value(1), abgelehnt);
        EXPECT_EQ(meldungen.boxen.size(), 2);
        EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("15.03.2024 Zahnarzt")));

        // The editor's Ctrl+W.
        TC_FORM_Editor* e = editorOeffnen(*h);
        ASSERT_TRUE(e);
        const QStringList text = e->zeilen();
        meldungen.boxen.clear();
        meldungen.antworten = {IDYES};
        QTest::keyClick(e, Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(meldungen.texte().value(1), abgelehnt);
        EXPECT_EQ(meldungen.boxen.size(), 2);
        EXPECT_EQ(e->zeilen(), text);
        EXPECT_TRUE(e->V_BL_EditorDateiGeladen);
        editorSchliessen(*h);

        EXPECT_TRUE(erfolge().isEmpty());
        EXPECT_EQ(bytesVon(datendatei()), dat);
        EXPECT_EQ(bytesVon(sicherungsdatei()), bak);
    }
    EXPECT_FALSE(pipe.ausgeloest()) << "the program waited on the pipe";
}

// Ctrl+U with an empty vetlon.bak, in both windows: the backup is no appointment file and
// stays where it is, and so does vetlon.dat.
TEST_F(GewaehlteDateien, LeereAutomatischeSicherungWirdNichtGeladen)
{
    ASSERT_TRUE(anlegen(sicherungsdatei(), {}));
    const QByteArray dat = bytesVon(datendatei());
    auto h = gestartet();
    ASSERT_TRUE(h->C_MItem_Sicherungsdateiladen->isEnabled());
    meldungen.antworten = {IDYES};
    QTest::keyClick(h.get(), Qt::Key_U, Qt::ControlModifier);
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_EQ(meldungen.boxen[1].text, QStringLiteral("Die Sicherungsdatei (Vetlon.bak) konnte nicht geladen "
                                                      "werden.\rDie Fehlermeldung lautet: Die Datei ist leer."));
    EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("15.03.2024 Zahnarzt")));

    TC_FORM_Editor* e = editorOeffnen(*h);
    ASSERT_TRUE(e);
    meldungen.boxen.clear();
    meldungen.antworten = {IDYES};
    QTest::keyClick(e, Qt::Key_U, Qt::ControlModifier);
    ASSERT_EQ(meldungen.boxen.size(), 2);
    EXPECT_EQ(meldungen.boxen[1].text,
              QStringLiteral("Die automatisch erstellte Sicherungsdatei (Vetlon.bak) konnte nicht wiederhergestellt "
                             "werden.\rDie Fehlermeldung lautet: Die Datei ist leer."));
    EXPECT_TRUE(e->zeilen().contains(QStringLiteral("15.03.2024 Zahnarzt")));
    editorSchliessen(*h);

    EXPECT_EQ(bytesVon(datendatei()), dat);
    EXPECT_EQ(bytesVon(sicherungsdatei()), QByteArray());
    EXPECT_TRUE(h->C_MItem_Sicherungsdateiladen->isEnabled());
}

// The school-holiday import of both windows with a pipe and a device typed as the file.
TEST_F(GewaehlteDateien, FerienimportLiestKeinePipeUndKeinGeraet)
{
    const QString pipepfad = fremd.filePath(QStringLiteral("pipe.fer"));
    Fifowaechter pipe(pipepfad, std::chrono::seconds(5));
    ASSERT_TRUE(pipe.angelegt());
    const struct {
        QString pfad;
        QString meldung;
    } faelle[] = {
        {pipepfad, QStringLiteral("Die Feriendatei \"pipe.fer\" konnte nicht geladen werden.\rDie Fehlermeldung lautet: "
                                  "Der Pfad %1 ist eine benannte Pipe (FIFO) und keine Datei.")
                       .arg(pipepfad)},
        {QStringLiteral("/dev/zero"), QStringLiteral("Die Feriendatei \"zero\" konnte nicht geladen werden.\rDie "
                                                     "Fehlermeldung lautet: Der Pfad /dev/zero ist ein Gerät und keine "
                                                     "Datei.")},
    };
    const QByteArray dat = bytesVon(datendatei());
    auto h = gestartet();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        antwort = f.pfad;
        meldungen.boxen.clear();
        h->C_MItem_FerienImportieren->trigger();
        EXPECT_EQ(meldungen.texte(), QStringList{f.meldung});

        TC_FORM_Editor* e = editorOeffnen(*h);
        ASSERT_TRUE(e);
        meldungen.boxen.clear();
        e->C_MItem_FerienImportieren->trigger();
        EXPECT_EQ(meldungen.texte(), QStringList{f.meldung});
        EXPECT_FALSE(e->C_MItem_speichern->isEnabled());
        editorSchliessen(*h);
    }
    EXPECT_EQ(bytesVon(datendatei()), dat);
    EXPECT_FALSE(pipe.ausgeloest()) << "the program waited on the pipe";
}

// "Bild auswählen..." with a pipe, or a link to one, typed as the picture: refused as no
// picture, and never opened (only looked at).
TEST_F(GewaehlteDateien, BildwahlOeffnetKeinePipe)
{
    const QString pipepfad = fremd.filePath(QStringLiteral("pipe.jpg"));
    Fifowaechter pipe(pipepfad, std::chrono::seconds(5));
    ASSERT_TRUE(pipe.angelegt());
    const QString verweis = fremd.filePath(QStringLiteral("verweis.jpg"));
    ASSERT_TRUE(QFile::link(pipepfad, verweis));
    auto h = gestartet();
    const QString vorher = h->V_ST_Bildpfad;
    for (const QString& pfad : {pipepfad, verweis}) {
        SCOPED_TRACE(pfad.toStdString());
        meldungen.boxen.clear();
        antwort = pfad;
        meldungen.antworten = {IDCANCEL};
        h->C_MItem_Bild_auswaehlen->trigger();
        ASSERT_EQ(meldungen.boxen.size(), 1);
        EXPECT_TRUE(meldungen.boxen[0].text.contains(QStringLiteral("keine zulässige Bilddatei")));
        EXPECT_EQ(h->V_ST_Bildpfad, vorher);
    }
    EXPECT_FALSE(pipe.geoeffnet()) << "the program opened the pipe";
    EXPECT_FALSE(pipe.ausgeloest()) << "the program waited on the pipe";
}

// A folder of random pictures that holds, under pictures' names, a pipe, a link to it and a link
// to a device, chosen and then stored for the next start: whatever the random pick, the one real
// picture shows, and nothing but it is opened.
TEST_F(GewaehlteDateien, ZufallsbildordnerUebergehtEinePipe)
{
    const QString zufall = fremd.filePath(QStringLiteral("zufall"));
    ASSERT_TRUE(QDir().mkpath(zufall));
    Fifowaechter pipe(zufall + QStringLiteral("/pipe.jpg"), std::chrono::seconds(5));
    ASSERT_TRUE(pipe.angelegt());
    ASSERT_TRUE(QFile::link(zufall + QStringLiteral("/pipe.jpg"), zufall + QStringLiteral("/f.jpg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zufall + QStringLiteral("/z.jpg")));
    QImage bild(8, 4, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    const QString echt = zufall + QStringLiteral("/echt.bmp");
    ASSERT_TRUE(bild.save(echt, "BMP"));
    auto h = gestartet();
    // Every place in a listing of all four names.
    for (int wahl = 0; wahl < 4; ++wahl) {
        SCOPED_TRACE(wahl);
        desktop.zufallszahlen = {wahl, wahl, wahl, wahl};
        ordnerAntwort = zufall;
        h->C_MItem_Ordner_Zufallsbild->trigger();
        EXPECT_TRUE(h->C_MItem_Zufallsbild->isChecked());
        EXPECT_EQ(h->bildleiste->V_ST_Zufallsbild, echt);
        EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(u'|').toStdString();
    }
    h.reset();

    // The next starts, with that folder stored.
    for (int wahl = 0; wahl < 4; ++wahl) {
        SCOPED_TRACE(wahl);
        desktop.zufallszahlen = {wahl, wahl, wahl, wahl};
        auto wieder = gestartet();
        EXPECT_TRUE(wieder->isVisible());
        EXPECT_TRUE(wieder->C_MItem_Zufallsbild->isChecked());
        EXPECT_EQ(wieder->bildleiste->V_ST_Zufallsbild, echt);
        EXPECT_EQ(wieder->C_Bild_Bildleiste->pixmap().toImage().pixel(0, 0), bild.pixel(0, 0));
        EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(u'|').toStdString();
    }
    EXPECT_FALSE(pipe.geoeffnet()) << "the program opened the pipe";
    EXPECT_FALSE(pipe.ausgeloest()) << "the program waited on the pipe";
}

// vetlon.dat that is a pipe, or a link to one, at a start: no missing file, so nothing is written
// over it; the load fails with what it is, as for a folder in its place.
TEST_F(GewaehlteDateien, VetlondateiAlsPipeWirdNichtUeberschrieben)
{
    const QString pipepfad = fremd.filePath(QStringLiteral("pipe.dat"));
    Fifowaechter pipe(pipepfad, std::chrono::seconds(5));
    ASSERT_TRUE(pipe.angelegt());
    const QByteArray bak = bytesVon(sicherungsdatei());
    for (const bool verweis : {false, true}) {
        SCOPED_TRACE(verweis ? "Verweis auf einen FIFO" : "FIFO");
        ASSERT_TRUE(QFile::remove(datendatei()));
        std::optional<Fifowaechter> anStelle;
        if (verweis)
            ASSERT_TRUE(QFile::link(pipepfad, datendatei()));
        else
            ASSERT_TRUE(anStelle.emplace(datendatei(), std::chrono::seconds(5)).angelegt());
        meldungen.boxen.clear();
        auto h = gestartet();
        const QString grund =
            QStringLiteral("Die Fehlermeldung lautet: Der Pfad %1 ist eine benannte Pipe (FIFO) und keine Datei.")
                .arg(datendatei());
        EXPECT_EQ(meldungen.texte(),
                  QStringList{QStringLiteral("Die Vetlondatei (vetlon.dat) konnte nicht geladen werden.\r\r") + grund
                              + QStringLiteral("\r\rNach Beheben der Fehlerursache starten Sie Vetlon bitte neu.")});
        EXPECT_TRUE(h->C_RE_VetlonAnzeige->toPlainText().contains(grund));
        EXPECT_FALSE(h->C_MItem_NeuerVetlon->isEnabled());
        h.reset();
        EXPECT_EQ(QFileInfo(datendatei()).isSymLink(), verweis);
        EXPECT_FALSE(QFileInfo(datendatei()).isFile());
        EXPECT_EQ(bytesVon(sicherungsdatei()), bak);
        EXPECT_FALSE(anStelle && anStelle->geoeffnet()) << "the program opened the pipe";
        ASSERT_TRUE(QFile::remove(datendatei()));
        ASSERT_TRUE(anlegen(datendatei(), "x"));
    }
    EXPECT_FALSE(pipe.geoeffnet()) << "the program opened the pipe";
}

// A settings file is imported by the name the user typed; only an exported one gets ".ini".
TEST_F(GewaehlteDateien, EinstellungenImportierenOhneEndung)
{
    const QString ohneEndung = fremd.filePath(QStringLiteral("meine"));
    ASSERT_TRUE(anlegen(ohneEndung, "[Anzeige]\r\nC_MItem_Tipps=0\r\n"));
    auto h = gestartet();
    ASSERT_TRUE(h->C_MItem_Tipps->isChecked());
    dateidialoge.reset();
    Dateidialogantwort dialog;
    dialog.pfad = ohneEndung;
    h->C_MItem_EinstellungenImportieren->trigger();
    // The dialog adds no extension to what the user types or picks.
    ASSERT_EQ(dialog.wahlen.size(), 1);
    EXPECT_TRUE(dialog.wahlen[0].endung.isEmpty()) << dialog.wahlen[0].endung.toStdString();
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("Die Vetloneinstellungen wurden erfolgreich importiert und angewandt.")});
    EXPECT_FALSE(h->C_MItem_Tipps->isChecked());
    EXPECT_TRUE(bytesVon(inidatei()).contains("C_MItem_Tipps=0"));

    // A new file of the export does get it.
    dialog.pfad = fremd.filePath(QStringLiteral("export"));
    h->C_MItem_EinstellungenExportieren->trigger();
    ASSERT_EQ(dialog.wahlen.size(), 2);
    EXPECT_EQ(dialog.wahlen[1].endung, QStringLiteral("ini"));
    EXPECT_EQ(bytesVon(dialog.pfad + QStringLiteral(".ini")), bytesVon(inidatei()));
}

// A settings file that is a link to a device: the program starts with the defaults and never
// writes into the device's place; the same link chosen for the import is refused.
TEST_F(GewaehlteDateien, EinstellungsdateiAlsVerweisAufEinGeraet)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), inidatei()));
    const QString grund = QStringLiteral("Der Pfad %1 ist ein Gerät und keine Datei").arg(inidatei());
    auto h = gestartet();
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->C_MItem_Tipps->isChecked());
    h->C_MItem_Tooltip->trigger();
    EXPECT_TRUE(meldungen.texte().contains(QStringLiteral("A C H T U N G ! ! !\r\rBeim Sichern der Einstellungen (in der "
                                                          "Datei vetlon.ini) ist folgender Fehler aufgetreten: ")
                                           + grund + u'.'))
        << meldungen.texte().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(inidatei()).symLinkTarget(), QStringLiteral("/dev/zero"));

    const QString verweis = fremd.filePath(QStringLiteral("einstellungen.ini"));
    ASSERT_TRUE(QFile::remove(inidatei()));
    ASSERT_TRUE(anlegen(inidatei(), "[Anzeige]\r\nC_MItem_Tipps=1\r\n"));
    const QByteArray ini = bytesVon(inidatei());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), verweis));
    meldungen.boxen.clear();
    antwort = verweis;
    h->C_MItem_EinstellungenImportieren->trigger();
    EXPECT_EQ(meldungen.texte(),
              QStringList{QStringLiteral("A C H T U N G ! ! !\r\rDie Vetloneinstellungen der Datei %1 konnten nicht "
                                         "importiert werden!\rDie Fehlermeldung lautet: Der Pfad %1 ist ein Gerät und "
                                         "keine Datei.")
                              .arg(verweis)});
    EXPECT_EQ(bytesVon(inidatei()), ini);
}

} // namespace
} // namespace vetlon
