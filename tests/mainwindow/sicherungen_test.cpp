/*
 * These tests cover the main window's backup commands: make a copy of vetlon.dat, restore from a
 * copy or from the automatic vetlon.bak, refuse the data file itself as source or target, and
 * request the holiday file by mail. The fixture builds a TC_FORM_Haupt over a temporary folder
 * holding vetlon.dat, with scripted message boxes, desktop, writer and a clock fixed at 15.03.2024
 * 10:00, then loads the file. A test sets `gewaehlt` as the file dialog's answer and
 * `meldungen.antworten` for Yes/No questions. It then triggers a menu or toolbar action, or calls
 * a Sicherungen slot directly, and checks the files, the boxes, the dialog requests in `wahlen`
 * and the stored Sicherungspfad.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "evaluation/standarddatei.h"
#include "mainwindow/haupt.h"
#include "mainwindow/sicherungen.h"
#include "platform/textdatei.h"
#include "platform/sicherung.h"
#include "settings/einstellungen.h"
#include "support/dateidialog.h"
#include "support/skriptmeldungen.h"
#include "support/skriptdesktop.h"
#include "support/testschreiber.h"

namespace vetlon {
namespace {

class SicherungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        // The clock's date matches the "15.03.2024" entries that datei() inserts, so those entries
        // fall on today.
        uhr.setzen(2024, 3, 15, 10, 0);
        // Written before the window exists, so the F_DateiLaden call below loads this "Aktuell"
        // version.
        schreiben(QStringLiteral("vetlon.dat"), datei(QStringLiteral("Aktuell")));
        // Both folder arguments are the temporary folder.
        h = std::make_unique<TC_FORM_Haupt>(meldungen, uhr, desktop, schreiber, ordner.path(), ordner.path());
        // Taken from the window; it is only used while h lives.
        s = h->sicherungen;
        h->engine().F_DateiLaden();
    }

    QStringList datei(const QString& text)
    {
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        // Inserts after the first line that starts "Einmalige Vetlone:". For example,
        // datei("Aktuell") gives the line "15.03.2024 Aktuell" there. If no line matches, indexOf
        // gives -1 and the entry goes first.
        z.insert(z.indexOf(QRegularExpression(QStringLiteral("^Einmalige Vetlone:.*"))) + 1,
                 QStringLiteral("15.03.2024 ") + text);
        return z;
    }
    QString pfad(const QString& name) { return ordner.filePath(name); }
    // The ASSERT can only return from this helper, so the calling test goes on even after a failed
    // write.
    void schreiben(const QString& name, const QStringList& z) { ASSERT_TRUE(textdateiAnlegen(pfad(name), z).ok); }
    QByteArray lesen(const QString& name)
    {
        QFile f(pfad(name));
        // A missing file reads as an empty array, so two missing files compare equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool knoepfeAn() const
    {
        // The toolbar button and the menu item must always agree; the menu item's state is
        // returned.
        EXPECT_EQ(h->C_TBu_Sicherungsdatei->isEnabled(), h->C_MItem_Sicherungsdateiladen->isEnabled());
        return h->C_MItem_Sicherungsdateiladen->isEnabled();
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    SkriptDesktop desktop;
    Testschreiber schreiber;
    FesteUhr uhr;
    std::unique_ptr<TC_FORM_Haupt> h;
    Sicherungen* s = nullptr;
    Dateidialogantwort dateidialog;
    // A reference into dateidialog: each file dialog the code opens is recorded here, with its
    // title, folder, name, filter index and whether it is a save dialog.
    QVector<Dateiwahl>& wahlen = dateidialog.wahlen;
    // The path the scripted dialog answers with.
    QString& gewaehlt = dateidialog.pfad;
};

TEST_F(SicherungenTest, KopieUeberschreibtUndMerktDenPfad)
{
    gewaehlt = pfad(QStringLiteral("kopie.txt"));
    // The target already exists with other content, so the copy has to overwrite it.
    schreiben(QStringLiteral("kopie.txt"), {"alt"});
    h->C_MItem_SicherungErstellen->trigger();
    ASSERT_EQ(wahlen.size(), 1);
    EXPECT_TRUE(wahlen[0].speichern);
    EXPECT_EQ(wahlen[0].titel, QStringLiteral("Sicherung der Vetlondatei erstellen"));
    EXPECT_EQ(wahlen[0].name, QStringLiteral("vetlon.dat"));
    // Filter 1 goes with the proposed name vetlon.dat; the second dialog below, proposing
    // kopie.txt, uses filter 2.
    EXPECT_EQ(wahlen[0].filterindex, 1);
    EXPECT_EQ(lesen(QStringLiteral("kopie.txt")), lesen(QStringLiteral("vetlon.dat")));
    EXPECT_TRUE(meldungen.boxen.isEmpty());

    // The next dialog proposes the last copy, with the "all files" filter for a name not ending in .dat.
    h->einstellungen.werte.V_ST_Sicherungspfad.clear();
    h->C_MItem_SicherungErstellen->trigger();
    EXPECT_EQ(wahlen[1].ordner, ordner.path());
    EXPECT_EQ(wahlen[1].name, QStringLiteral("kopie.txt"));
    EXPECT_EQ(wahlen[1].filterindex, 2);
}

TEST_F(SicherungenTest, KopierfehlerWirdGemeldetUndNichtGemerkt)
{
    // Only the copy fails: a settings write due meanwhile has its own message.
    gewaehlt = pfad(QStringLiteral("kopie.dat"));
    // Only the copy's path is blocked, with "Datenträger voll" as the reason, so the message ends
    // in that reason and a full stop.
    schreiber.sperren(gewaehlt, QStringLiteral("Datenträger voll"));
    h->C_MItem_SicherungErstellen->trigger();
    EXPECT_EQ(meldungen.texte(), QStringList{"A C H T U N G ! ! !\r\rBeim Erstellen der Sicherungsdatei ist "
                                             "folgender Fehler aufgetreten: Datenträger voll."});
    schreiber.fehler = nullptr;
    h->P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    // Read back from the ini with the writer working again: the failed target was not stored, and
    // the earlier value "vetlon.dat" remains.
    EXPECT_EQ(h->einstellungen.werte.V_ST_Sicherungspfad, QStringLiteral("vetlon.dat"));
}

TEST_F(SicherungenTest, SicherungAufDieVetlondateiSelbstWirdAbgelehnt)
{
    const QByteArray vorher = lesen(QStringLiteral("vetlon.dat"));
    // The modification time is checked as well as the bytes, so even a rewrite with the same
    // content would fail the test.
    const QDateTime geaendert = QFileInfo(pfad(QStringLiteral("vetlon.dat"))).lastModified();
    ASSERT_TRUE(QFile::link(pfad(QStringLiteral("vetlon.dat")), pfad(QStringLiteral("verweis.dat"))));
    // The default proposal confirmed as it stands, another spelling of it, and a link to it.
    for (const QString& ziel : {QString(), ordner.path() + QStringLiteral("/./vetlon.dat"),
                                pfad(QStringLiteral("verweis.dat"))}) {
        meldungen.boxen.clear();
        // Each round starts from a stored backup path of "vetlon.dat", so the dialog proposes the
        // data file itself.
        h->einstellungen.werte.V_ST_Sicherungspfad = QStringLiteral("vetlon.dat");
        h->P_WriteIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
        dateidialog.wahlen.clear();
        gewaehlt = ziel;
        if (ziel.isEmpty()) {
            // Taken from what the dialog proposes, as pressing OK would.
            h->C_MItem_SicherungErstellen->trigger();
            ASSERT_EQ(wahlen.size(), 1);
            // Rebuilds the full path from the recorded folder and name, which is what OK on the
            // unchanged proposal would return.
            gewaehlt = wahlen[0].ordner + QStringLiteral("/") + wahlen[0].name;
            ASSERT_TRUE(dieselbeDatei(gewaehlt, pfad(QStringLiteral("vetlon.dat"))));
            meldungen.boxen.clear();
        }
        h->C_MItem_SicherungErstellen->trigger();
        // Exactly one box each time: the refusal, with no copy made and no further error.
        ASSERT_EQ(meldungen.boxen.size(), 1) << gewaehlt.toStdString();
        EXPECT_EQ(meldungen.boxen[0].art, Boxart::Warnung);
        EXPECT_EQ(meldungen.boxen[0].text,
                  QStringLiteral("A C H T U N G ! ! !\r\rDie Sicherung kann nicht in die aktuelle Vetlondatei selbst "
                                 "geschrieben werden.\r\rBitte wählen Sie für die Sicherungsdatei einen anderen "
                                 "Namen oder einen anderen Ordner."));
        h->P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
        // The refused target is not remembered.
        EXPECT_EQ(h->einstellungen.werte.V_ST_Sicherungspfad, QStringLiteral("vetlon.dat"));
    }
    EXPECT_EQ(lesen(QStringLiteral("vetlon.dat")), vorher);
    EXPECT_EQ(QFileInfo(pfad(QStringLiteral("vetlon.dat"))).lastModified(), geaendert);
}

// Letter case makes another file here: "VETLON.DAT" beside vetlon.dat is a copy like any other,
// for the backup and for its restore.
TEST_F(SicherungenTest, GrossgeschriebenerNameIstEineAndereDatei)
{
    const QByteArray vorher = lesen(QStringLiteral("vetlon.dat"));
    gewaehlt = pfad(QStringLiteral("VETLON.DAT"));
    h->C_MItem_SicherungErstellen->trigger();
    EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
    EXPECT_EQ(lesen(QStringLiteral("VETLON.DAT")), vorher);
    h->P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    EXPECT_EQ(h->einstellungen.werte.V_ST_Sicherungspfad, gewaehlt);

    schreiben(QStringLiteral("VETLON.DAT"), datei(QStringLiteral("Gesichert")));
    // Yes to the restore question.
    meldungen.antworten = {IDYES};
    s->C_MItem_SicherungWiederherstellenClick();
    EXPECT_EQ(lesen(QStringLiteral("vetlon.dat")), lesen(QStringLiteral("VETLON.DAT")));
    EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("15.03.2024 Gesichert")));
    ASSERT_FALSE(meldungen.boxen.isEmpty());
    EXPECT_EQ(meldungen.boxen.last().text,
              QStringLiteral("Die Sicherungsdatei wurde erfolgreich wiederhergestellt und ausgewertet."));
}

TEST_F(SicherungenTest, AutomatischeSicherungErsetztDieDateiUndVerschwindet)
{
    schreiben(QStringLiteral("vetlon.bak"), datei(QStringLiteral("Gesichert")));
    const QByteArray bak = lesen(QStringLiteral("vetlon.bak"));

    meldungen.antworten = {IDNO};
    // No leaves vetlon.bak in place; the toolbar button and the menu item below reach the same
    // restore.
    h->C_TBu_Sicherungsdatei->trigger();
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("vetlon.bak"))));

    meldungen.antworten = {IDYES};
    h->C_MItem_Sicherungsdateiladen->trigger();
    EXPECT_EQ(lesen(QStringLiteral("vetlon.dat")), bak);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("vetlon.bak"))));
    EXPECT_FALSE(knoepfeAn());
    EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("15.03.2024 Gesichert")));
    // Boxes are not cleared between the No run and the Yes run, so this count covers both.
    EXPECT_EQ(meldungen.boxen.size(), 2);

    // A second restore finds no backup: the file stays as it is.
    meldungen.antworten = {IDYES};
    // Called directly, since both controls are now off, so the path for a missing backup runs.
    s->C_MItem_SicherungsdateiladenClick();
    EXPECT_TRUE(meldungen.boxen.last().text.startsWith(
        QStringLiteral("Die Sicherungsdatei (Vetlon.bak) konnte nicht geladen werden.\rDie Fehlermeldung lautet: ")));
    EXPECT_EQ(lesen(QStringLiteral("vetlon.dat")), bak);
}

TEST_F(SicherungenTest, WiederherstellenEinerKopie)
{
    schreiben(QStringLiteral("alt.dat"), datei(QStringLiteral("Altstand")));
    // The copy is read-only for its owner.
    QFile::setPermissions(pfad(QStringLiteral("alt.dat")), QFileDevice::ReadOwner);
    gewaehlt = pfad(QStringLiteral("alt.dat"));
    meldungen.antworten = {IDYES};
    h->C_MItem_SicherungWiederherstellen->trigger();
    ASSERT_EQ(wahlen.size(), 1);
    EXPECT_FALSE(wahlen[0].speichern);
    EXPECT_EQ(lesen(QStringLiteral("vetlon.dat")), lesen(QStringLiteral("alt.dat")));
    // The restored vetlon.dat stays writable, so the copy's read-only permission is not carried
    // over.
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("vetlon.dat"))).permissions() & QFileDevice::WriteOwner);
    EXPECT_TRUE(h->engine().V_SL_Vetlondatei.contains(QStringLiteral("15.03.2024 Altstand")));
    EXPECT_EQ(meldungen.boxen.last().text,
              QStringLiteral("Die Sicherungsdatei wurde erfolgreich wiederhergestellt und ausgewertet."));
    h->einstellungen.werte.V_ST_Sicherungspfad.clear();
    // Cleared in memory and then read back from the ini: a successful restore stores the chosen
    // path.
    h->P_ReadIni(nullptr, nullptr, QStringLiteral("Sicherungspfad"));
    EXPECT_EQ(h->einstellungen.werte.V_ST_Sicherungspfad, gewaehlt);
}

TEST_F(SicherungenTest, WiederhergestellteKopieBringtIhreAlarmeUndZeigtWarnungenWieder)
{
    h->show();
    // Today lies outside the view that is shown; the restore must still arm today's alarms.
    h->C_MItem_Vor->trigger();  // the view shows next week, today is outside it
    h->engine().V_IN_Fehlerdialog = 2;  // warnings silenced earlier
    schreiben(QStringLiteral("alt.dat"), datei(QStringLiteral("~11:00~ Zahnarzt")));
    gewaehlt = pfad(QStringLiteral("alt.dat"));
    meldungen.antworten = {IDYES};
    h->C_MItem_SicherungWiederherstellen->trigger();
    ASSERT_EQ(h->engine().V_RD_Alarme.anzahl(), 1);
    // The "~11:00~" entry dated today gives one alarm at 660 minutes, that is 11 × 60.
    EXPECT_EQ(h->engine().V_RD_Alarme.zeit[0], 660);
    // The restore sets the silenced warning level of 2 back to 1.
    EXPECT_EQ(h->engine().V_IN_Fehlerdialog, 1);
}

TEST_F(SicherungenTest, WiederherstellenAusSichSelbstWirdAbgelehnt)
{
    const QByteArray vorher = lesen(QStringLiteral("vetlon.dat"));
    // The file itself, and the file through a link.
    ASSERT_TRUE(QFile::link(pfad(QStringLiteral("vetlon.dat")), pfad(QStringLiteral("verweis.dat"))));
    for (const QString& name : {QStringLiteral("vetlon.dat"), QStringLiteral("verweis.dat")}) {
        meldungen.boxen.clear();
        gewaehlt = pfad(name);
        meldungen.antworten = {IDYES};
        s->C_MItem_SicherungWiederherstellenClick();
        // Two boxes: the Yes/No question, then the warning for restoring the file from itself.
        ASSERT_EQ(meldungen.boxen.size(), 2);
        EXPECT_TRUE(meldungen.boxen[1].text.contains(QStringLiteral("kann nicht durch sich selbst")));
        EXPECT_EQ(meldungen.boxen[1].art, Boxart::Warnung);
    }
    // Answering No asks for no file at all.
    meldungen.antworten = {IDNO};
    s->C_MItem_SicherungWiederherstellenClick();
    // Still two requests, one from each round above; the No answer opened no dialog.
    EXPECT_EQ(wahlen.size(), 2);
    EXPECT_EQ(lesen(QStringLiteral("vetlon.dat")), vorher);
}

TEST_F(SicherungenTest, FerienAnforderungPerMail)
{
    h->C_MItem_FerienAnfordern->trigger();
    ASSERT_EQ(desktop.geoeffnet.size(), 1);
    // The scripted desktop records the URL instead of opening it. The address comes from
    // V_ST_EMail, and the subject carries the version given to standarddatei.
    EXPECT_EQ(desktop.geoeffnet[0], QStringLiteral("mailto:") + V_ST_EMail
                           + QStringLiteral("?subject=Vetlon 19.00 - Anforderung der Feriendatei für das Schuljahr  /"));
}

} // namespace
} // namespace vetlon
