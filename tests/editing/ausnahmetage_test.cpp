// Adding one exception day to an appointment line: by deleting one occurrence and by moving it.
// Whatever option fields the line holds, only its exception-day field may change.
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "editing/ausnahmetage.h"
#include "editing/editor.h"
#include "editing/loeschen.h"
#include "editing/zeilenbau.h"
#include "editing/zeilenleser.h"
#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "evaluation/tagnummer.h"
#include "platform/textdatei.h"
#include "platform/uhr.h"
#include "support/blocklauf.h"
#include "support/eingabedialog.h"
#include "support/loeschdialog.h"
#include "support/skriptmeldungen.h"
#include "support/testhost.h"

namespace vetlon {
namespace {

const QDate kHeute(2023, 3, 10);
const QString kNeu = QStringLiteral("17.03.2023");

// One line per block kind and option combination, as the entry dialog writes them.
struct Fall {
    QString name;
    Eintragswerte w;
};

Eintragswerte grundwerte(Dateiblock block)
{
    Eintragswerte w;
    w.block = block;
    w.datum = QDate(2023, 3, 6);
    w.ferienende = QDate(2023, 3, 20);
    w.beginn = QDate(2022, 1, 1);
    w.ende = QDate(2024, 12, 31);
    w.alarmzeit = QTime(7, 30);
    w.text1 = QStringLiteral("Treffen um 9 Uhr");
    return w;
}

std::vector<Fall> faelle()
{
    // Variants of the date part that move where the option part begins.
    struct Art {
        const char* name;
        Dateiblock block;
        std::function<void(Eintragswerte&)> setzen;
    };
    const std::vector<Art> arten = {
        {"Geburtstag", BlockGeburtstage, [](Eintragswerte&) {}},
        {"GeburtstagOhneJahr", BlockGeburtstage, [](Eintragswerte& w) { w.jahrUnbekannt = true; }},
        {"Namenstag", BlockNamenstage, [](Eintragswerte&) {}},
        {"Woechentlich", BlockWoechentlich, [](Eintragswerte& w) { w.wochentag = 0; }},
        {"Zweiwoechentlich", BlockZweiwoechentlich, [](Eintragswerte&) {}},
        {"Vierwoechentlich", BlockVierwoechentlich, [](Eintragswerte&) {}},
        {"Sechswoechentlich", BlockSechswoechentlich, [](Eintragswerte&) {}},
        {"Monatlich", BlockMonatlich, [](Eintragswerte& w) { w.xterTag = 4; }},
        {"MonatlichVomEnde", BlockMonatlich, [](Eintragswerte& w) { w.xterTag = 4; w.vomMonatsende = true; }},
        {"Jaehrlich", BlockJaehrlich, [](Eintragswerte&) {}},
        {"JaehrlichLetzterFebruar", BlockJaehrlich, [](Eintragswerte& w) { w.letzterFebruar = true; }},
        {"SeitXJahren", BlockSeitXJahren, [](Eintragswerte& w) { w.text2 = QStringLiteral("Jahre verheiratet"); }},
        {"XterWochentag", BlockXWoTag, [](Eintragswerte& w) { w.xterWoTag = 0; w.monat = 3; }},
        {"XterWochentagNach", BlockXWoTag, [](Eintragswerte& w) { w.xterWoTag = 5; w.tage2 = "2"; w.nach = true; }},
        {"XterWochentagVor", BlockXWoTag, [](Eintragswerte& w) { w.xterWoTag = 2; w.monat = 3; w.tage2 = "2"; }},
        {"AlleXTage", BlockAlleXTage, [](Eintragswerte& w) { w.tage = "10"; }},
        {"AlleXWochen", BlockAlleXTage, [](Eintragswerte& w) { w.tage = "3"; w.zweiteEinheit = true; }},
        {"Ferien", BlockFerien, [](Eintragswerte&) {}},
        {"Todestag", BlockTodestage, [](Eintragswerte&) {}},
        {"TodestagMitAlter", BlockTodestage, [](Eintragswerte& w) { w.jahrUnbekannt = true; w.text2 = QStringLiteral("80 Jahre"); }},
        {"AlleXMonate", BlockAlleXMonate, [](Eintragswerte& w) { w.tage = "18"; }},
    };
    std::vector<Fall> r;
    for (const Art& a : arten)
        for (int bits = 0; bits < 64; ++bits) {
            Eintragswerte w = grundwerte(a.block);
            a.setzen(w);
            w.ferien = bits & 1;
            w.zeitraum = (bits & 2) && a.block != BlockFerien;
            w.alarm = bits & 4;
            w.farbe = (bits & 8) ? 17 : 0;
            if (bits & 16)
                w.ausnahmetage = {QStringLiteral("01.03.2023"), QStringLiteral("24.03.2023")};
            w.deaktiviert = bits & 32;
            r.push_back({QStringLiteral("%1/%2").arg(QLatin1String(a.name)).arg(bits), w});
        }
    return r;
}

QString gebaut(const Eintragswerte& w)
{
    return zeileBauen(w, kHeute, QTime(12, 0), [](const Befund&) { return true; }).value_or(QString());
}

// Every field the entry dialog reads back from a line, in one text, the exception days last.
QString gelesen(const QString& zeile, Dateiblock block, QStringList& befunde)
{
    Eintragswerte start = grundwerte(block);
    start.text1.clear();
    const Eintragswerte w = zeileLesen(zeile, block, start, kHeute, [&](const Befund& b) { befunde << b.text; });
    return QStringList{w.datum.toString(Qt::ISODate), QString::number(w.jahrUnbekannt), QString::number(w.letzterFebruar),
                       QString::number(w.wochentag), QString::number(w.xterTag), QString::number(w.vomMonatsende),
                       QString::number(w.xterWoTag), QString::number(w.monat), w.tage2, QString::number(w.nach), w.tage,
                       QString::number(w.zweiteEinheit), w.ferienende.toString(Qt::ISODate), w.text1, w.text2,
                       QString::number(w.ferien), QString::number(w.zeitraum), w.beginn.toString(Qt::ISODate),
                       w.ende.toString(Qt::ISODate), QString::number(w.alarm),
                       w.alarm ? w.alarmzeit.toString() : QString(), QString::number(w.farbe),
                       QString::number(w.deaktiviert), w.ausnahmetage.join(u',')}
        .join(u'|');
}

class Ausnahmetagschreiber : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        uhr.setzen(QDateTime(kHeute, QTime(10, 0)));
        engine.V_ST_Speicherpfad = ordner.path() + u'/';
    }
    void TearDown() override { editordialogeBeantworten({}); }

    // The check run over `zeilen` in block `block`: every finding.
    QStringList pruefen(Dateiblock block, const QStringList& zeilen)
    {
        TestHost h;
        QtDateischreiber schreiber;
        Auswertung a(h, uhr, schreiber);
        a.V_ST_Speicherpfad = engine.V_ST_Speicherpfad;
        a.V_BL_Pruefmodus = true;
        ergebnistexte(a, vetlon::block(block, zeilen), kHeute, 0);
        return h.pruefliste + h.warnungen + h.fehlerboxen;
    }

    // An editor holding `zeilen` in their blocks (in the order of the standard file).
    std::unique_ptr<TC_FORM_Editor> editorMit(const std::vector<std::pair<Dateiblock, QString>>& zeilen)
    {
        QStringList z = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
        for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it)
            z.insert(z.indexOf(V_ST_Blocksyntax[it->first]) + 1, it->second);
        QFile f(ordner.filePath(QStringLiteral("vetlon.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(textKodieren(z));
        f.close();
        auto e = std::make_unique<TC_FORM_Editor>(engine, meldungen);
        e->V_BL_EditorDateiGeladen = e->F_DateiLaden();
        return e;
    }
    static void caret(TC_FORM_Editor& e, int zeile)
    {
        e.C_RE_Vetlon->setTextCursor(QTextCursor(e.C_RE_Vetlon->document()->findBlockByNumber(zeile)));
    }

    QTemporaryDir ordner;
    SkriptMeldungen meldungen;
    FesteUhr uhr;
    TestHost host;
    QtDateischreiber schreiber;
    Auswertung engine{host, uhr, schreiber};
};

// The writer gives exactly the line the entry dialog would write with the one more day, which
// reads back as the same fields plus that day and passes the check run.
TEST_F(Ausnahmetagschreiber, JedeBlockartUndFeldkombinationBehaeltIhreFelder)
{
    const int heute = tagAusDatum(kHeute);
    std::map<Dateiblock, QStringList> neueZeilen;
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.name.toStdString());
        const QString alt = gebaut(f.w);
        ASSERT_FALSE(alt.isEmpty());
        Eintragswerte mitTag = f.w;
        mitTag.ausnahmetage = ausnahmetageOrdnen(f.w.ausnahmetage + QStringList{kNeu});
        const QString erwartet = gebaut(mitTag);

        const Ausnahmeergebnis r = ausnahmetagErgaenzen(engine, alt, kNeu, f.w.block, heute);
        ASSERT_TRUE(r.ok);
        EXPECT_FALSE(r.vorhanden);
        EXPECT_EQ(r.zeile, erwartet) << "from " << alt.toStdString();

        QStringList befundeAlt, befundeNeu;
        QString felder = gelesen(alt, f.w.block, befundeAlt);
        felder.chop(f.w.ausnahmetage.join(u',').size());
        EXPECT_EQ(gelesen(r.zeile, f.w.block, befundeNeu), felder + mitTag.ausnahmetage.join(u','));
        EXPECT_TRUE(befundeNeu.isEmpty()) << befundeNeu.join(u'|').toStdString();
        neueZeilen[f.w.block] << r.zeile;
    }
    for (const auto& [block, zeilen] : neueZeilen)
        EXPECT_EQ(pruefen(block, zeilen), QStringList()) << blocknummer(block);
}

// Lines written by hand, where "~-" also starts a negative day offset or a monthly day counted
// from the month's end, and fields the entry dialog would not write.
TEST_F(Ausnahmetagschreiber, NurDasEchteAusnahmefeldWirdGeaendert)
{
    const int heute = tagAusDatum(kHeute);
    const struct {
        Dateiblock block;
        const char* zeile;
        const char* erwartet;
    } faelle[] = {
        {BlockXWoTag, "1.Mo 03 ~-02~ ~01.01.2022-31.12.2024~ ~-17.03.2023-~ Elternabend",
         "1.Mo 03 ~-02~ ~01.01.2022-31.12.2024~ ~-10.03.2023,17.03.2023-~ Elternabend"},
        {BlockXWoTag, "1.Mo 03 ~-02~ Elternabend", "1.Mo 03 ~-02~ ~-10.03.2023-~ Elternabend"},
        {BlockXWoTag, "~1.Mo 03 ~-02~ ~F~ Elternabend", "~1.Mo 03 ~-02~ ~F~ ~-10.03.2023-~ Elternabend"},
        {BlockXWoTag, "1.Mo 03 ~+02~ ~F~ ~01.01.2022-31.12.2024~ ~08:00~ ~05~ Text",
         "1.Mo 03 ~+02~ ~F~ ~01.01.2022-31.12.2024~ ~08:00~ ~05~ ~-10.03.2023-~ Text"},
        {BlockMonatlich, "~-05 ~-17.03.2023-~ Miete", "~-05 ~-10.03.2023,17.03.2023-~ Miete"},
        {BlockMonatlich, "-05 Miete ~-17.03.2023-~", "-05 ~-10.03.2023-~ Miete ~-17.03.2023-~"},
        {BlockMonatlich, "~-05 Miete", "~-05 ~-10.03.2023-~ Miete"},
        // school holidays: the field goes after the end date
        {BlockFerien, "01.03.2023 20.03.2023 Osterferien", "01.03.2023 20.03.2023 ~-10.03.2023-~ Osterferien"},
        {BlockAlleXTage, "01.01.2023 14 ~F~ Text", "01.01.2023 14 ~F~ ~-10.03.2023-~ Text"},
        {BlockAlleXTage, "01.01.2023 014 Text -~ mehr", "01.01.2023 014 ~-10.03.2023-~ Text -~ mehr"},
        // a field in the text is text
        {BlockWoechentlich, "Mo Sport ~-17.03.2023-~", "Mo ~-10.03.2023-~ Sport ~-17.03.2023-~"},
        {BlockWoechentlich, "Mo ~-17.03.2023,01.03.2023-~ Sport", "Mo ~-01.03.2023,10.03.2023,17.03.2023-~ Sport"},
        // an unreadable day in the field is dropped, as the evaluation ignores it
        {BlockWoechentlich, "Mo ~-31.02.2023,17.03.2023-~ Sport", "Mo ~-10.03.2023,17.03.2023-~ Sport"},
        // a line without text keeps the blank its layout needs
        {BlockWoechentlich, "Mo", "Mo ~-10.03.2023-~ "},
        // six days, the earliest past: it makes room
        {BlockWoechentlich, "Mo ~-01.03.2023,20.03.2023,21.03.2023,22.03.2023,23.03.2023,24.03.2023-~ x",
         "Mo ~-10.03.2023,20.03.2023,21.03.2023,22.03.2023,23.03.2023,24.03.2023-~ x"},
    };
    for (const auto& f : faelle) {
        const Ausnahmeergebnis r = ausnahmetagErgaenzen(engine, f.zeile, "10.03.2023", f.block, heute);
        EXPECT_TRUE(r.ok) << f.zeile;
        EXPECT_FALSE(r.vorhanden) << f.zeile;
        EXPECT_EQ(r.zeile, QString::fromUtf8(f.erwartet));
    }
    const Ausnahmeergebnis schon = ausnahmetagErgaenzen(engine, "~-05 ~-10.03.2023-~ Miete", "10.03.2023", BlockMonatlich, heute);
    EXPECT_TRUE(schon.ok);
    EXPECT_TRUE(schon.vorhanden);
    const Ausnahmeergebnis voll = ausnahmetagErgaenzen(
        engine, "Mo ~-10.03.2023,20.03.2023,21.03.2023,22.03.2023,23.03.2023,24.03.2023-~ x", "11.03.2023", BlockWoechentlich, heute);
    EXPECT_FALSE(voll.ok);
}

// Both editor commands that add a day write through the same writer: a delete of one occurrence
// and a move, for a line of every block kind with all fields.
TEST_F(Ausnahmetagschreiber, LoeschenUndVerschiebenImEditor)
{
    std::vector<Fall> voll;
    for (const Fall& f : faelle())
        if (f.name.endsWith(QStringLiteral("/31")) || f.name.endsWith(QStringLiteral("/63")))
            voll.push_back(f);
    std::vector<std::pair<Dateiblock, QString>> zeilen;
    for (const Fall& f : voll)
        zeilen.push_back({f.w.block, gebaut(f.w)});
    for (const bool verschieben : {false, true}) {
        SCOPED_TRACE(verschieben ? "move" : "delete");
        auto e = editorMit(zeilen);
        int gezeigt = 0;
        if (verschieben)
            eingabedialogBeantworten(gezeigt, [](TC_FORM_VEingabe&) {});
        else
            loeschdialogBeantworten(gezeigt, [](TC_FORM_Loeschen& d) { bereichWaehlen(d, 1); });
        for (size_t i = 0; i < voll.size(); ++i) {
            SCOPED_TRACE(voll[i].name.toStdString());
            const int n = int(e->zeilen().indexOf(zeilen[i].second));
            ASSERT_GE(n, 0);
            caret(*e, n);
            // The day of the display line chosen in the main window.
            e->V_IN_Auswahltag = tagAusDatum(QDate(2023, 3, 17));
            if (verschieben)
                e->C_PSBT_aendernClick(e->C_MItem_VetlonVerschieben, TC_FORM_Editor::Aenderung::Verschieben);
            else
                e->loeschen->C_PSBT_loeschenClick();
            Eintragswerte mitTag = voll[i].w;
            mitTag.ausnahmetage = ausnahmetageOrdnen(voll[i].w.ausnahmetage + QStringList{kNeu});
            // A move's one-time appointment goes into its block, above the blocks after it.
            const int jetzt = n + (verschieben && voll[i].w.block > BlockEinmalig ? 1 : 0);
            EXPECT_EQ(e->zeilen()[jetzt], gebaut(mitTag));
        }
        EXPECT_EQ(gezeigt, int(voll.size()));
        EXPECT_TRUE(meldungen.boxen.isEmpty()) << meldungen.texte().join(u'|').toStdString();
    }
}

} // namespace
} // namespace vetlon
