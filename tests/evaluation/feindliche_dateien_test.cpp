// Hostile appointment files: each is loaded, repaired and evaluated in every mode. None may crash
// the program, each gives the outcome named in its row, and no line of the user's is lost.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "evaluation/auswertung.h"
#include "evaluation/standarddatei.h"
#include "platform/textdatei.h"
#include "support/testhost.h"

using namespace vetlon;

namespace {

QByteArray zeilenBytes(const QStringList& zeilen)
{
    QByteArray b;
    for (const QString& z : zeilen)
        b += z.toLatin1() + "\r\n";
    return b;
}

QByteArray mitKopf(const QStringList& koerper)
{
    return zeilenBytes(kopfzeilen(QStringLiteral("19.00"), QStringLiteral("2022")) + koerper);
}

QByteArray binaerdaten()
{
    QRandomGenerator zufall(4711);
    QByteArray b(64 * 1024, '\0');
    for (char& c : b)
        c = char(zufall.bounded(256));
    return b;
}

QByteArray utf16OhneBom()
{
    const QString text = QString::fromLatin1(mitKopf({V_ST_Blocksyntax[BlockEinmalig], "24.12.2024 Bescherung", "@ E N D E"}));
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QByteArray zweihunderttausendZeilen()
{
    // One-time entries of past years: a large file, but a small result list.
    QStringList k{V_ST_Blocksyntax[BlockEinmalig]};
    for (int i = 0; i < 200000; ++i)
        k << QStringLiteral("%1.%2.%3 Termin %4").arg(i % 28 + 1, 2, 10, QChar('0')).arg(i % 12 + 1, 2, 10, QChar('0')).arg(1990 + i % 30).arg(i);
    k << QStringLiteral("@ E N D E");
    return mitKopf(k);
}

QByteArray abgeschnitteneOptionsfelder()
{
    const QString voll = QStringLiteral("~F~ ~01.01.2024-31.12.2024~ ~07:30~ ~10~ ~-01.01.2024,08.01.2024-~ Text");
    QStringList k{V_ST_Blocksyntax[BlockWoechentlich]};
    for (int n = 0; n <= voll.size(); ++n)
        k << QStringLiteral("MO ") + voll.left(n);
    k << QStringLiteral("@ E N D E") << V_ST_Blocksyntax[BlockEinmalig];
    for (int n = 0; n <= voll.size(); ++n)
        k << QStringLiteral("01.01.2024 ") + voll.left(n);
    k << QStringLiteral("@ E N D E");
    return mitKopf(k);
}

QByteArray kalendergrenzen()
{
    QStringList k;
    const QStringList daten{"01.01.1753", "31.12.1752", "31.12.9998", "31.12.9999", "01.01.0001", "00.00.0000", "29.02.9999"};
    for (Dateiblock block : {BlockGeburtstage, BlockZweiwoechentlich, BlockSeitXJahren, BlockAlleXTage, BlockEinmalig, BlockTodestage, BlockAlleXMonate}) {
        k << V_ST_Blocksyntax[block];
        for (const QString& d : daten)
            k << (block == BlockAlleXTage || block == BlockAlleXMonate ? d + " 001 Grenze" : d + " Grenze");
        k << QStringLiteral("@ E N D E");
    }
    k << V_ST_Blocksyntax[BlockFerien] << QStringLiteral("01.01.1753-31.12.9998 Immer") << QStringLiteral("@ E N D E");
    return mitKopf(k);
}

QByteArray ausnahmetage(int anzahl)
{
    QStringList tage;
    for (int i = 0; i < anzahl; ++i)
        tage << Auswertung::F_Datum10(tagAusJMT(2024, 1, 1) + i);
    return mitKopf({V_ST_Blocksyntax[BlockWoechentlich], "MO ~-" + tage.join(',') + "-~ Sport", "@ E N D E"});
}

struct Fall {
    const char* name;
    std::function<QByteArray()> inhalt;
    // What the check run's list must contain (empty: anything, as long as nothing crashes).
    QString pruefbefund = {};
    // Zero bytes without a mark in a file that is no UTF-16: its encoding is unknown, so it is
    // not loaded, says why, and is never written.
    bool unlesbar = false;
};

// Every line of the user's that is neither blank nor a frame line must still be there.
QStringList inhaltszeilen(const QStringList& zeilen)
{
    QStringList r;
    for (const QString& z : zeilen)
        if (!z.trimmed().isEmpty() && !z.startsWith(u'@') && !Auswertung::F_VBlockBeginn(z) && !z.startsWith(u'*'))
            r << z;
    return r;
}

class FeindlicheDateien : public ::testing::TestWithParam<Fall> {
protected:
    QTemporaryDir ordner;
    TestHost host;
    FesteUhr uhr{QDateTime(QDate(2024, 2, 29), QTime(8, 0))};
    QtDateischreiber schreiber;

    std::unique_ptr<Auswertung> laden(const QByteArray& bytes)
    {
        QFile f(ordner.filePath("vetlon.dat"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        auto a = std::make_unique<Auswertung>(host, uhr, schreiber);
        a->V_ST_Speicherpfad = ordner.path() + QDir::separator();
        a->optionen.C_MItem_Leerzeile = a->optionen.C_MItem_Tipps = true;
        a->optionen.blockanzeige[AnzeigeOstern] = a->optionen.blockanzeige[AnzeigeFeiertage] = a->optionen.C_MItem_Vollmond = true;
        a->V_IN_Auswertungsdatum = tagAusJMT(2024, 2, 29);
        return a;
    }
};

TEST_P(FeindlicheDateien, KeinAbsturzKlarerBefundNichtsVerloren)
{
    const Fall& fall = GetParam();
    const QByteArray bytes = fall.inhalt();
    const QStringList vorher = inhaltszeilen(textZeilen(bytes));

    // A check run first, on the file as it came, as the editor's check list does.
    auto a = laden(bytes);
    if (fall.unlesbar) {
        EXPECT_FALSE(a->F_DateiLaden());
        EXPECT_TRUE(host.fehlerboxen.join('\n').contains(QStringLiteral("enthält Nullbytes")))
            << host.fehlerboxen.join('\n').toStdString();
        QFile f(ordner.filePath("vetlon.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        return;
    }
    ASSERT_TRUE(a->F_DateiLaden());
    a->V_BL_Pruefmodus = true;
    a->P_Auswertung();
    a->V_BL_Pruefmodus = false;
    if (!fall.pruefbefund.isEmpty()) {
        EXPECT_TRUE(host.pruefliste.join('\n').contains(fall.pruefbefund)) << host.pruefliste.join('\n').left(2000).toStdString();
    }

    // Then the display runs and a silent run, which save their repairs.
    ASSERT_TRUE(a->F_DateiLaden());
    for (Ansicht ansicht : {AnsichtTag, AnsichtVierWochen, AnsichtJahr}) {
        a->ansicht = ansicht;
        a->P_Auswertung();
        EXPECT_FALSE(a->V_BL_Auswertung);
    }
    a->V_BL_Alarmmodus = true;
    a->P_Auswertung();

    // The file on disk after the repair saves, read again, still holds every line of the user's.
    const Leseergebnis gespeichert = textdateiLesen(ordner.filePath("vetlon.dat"));
    ASSERT_TRUE(gespeichert.ok);
    QHash<QString, int> nachher;
    for (const QString& z : inhaltszeilen(gespeichert.zeilen))
        ++nachher[z];
    for (const QString& z : vorher)
        ASSERT_GT(nachher[z]--, 0) << "lost: " << z.left(200).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, FeindlicheDateien,
    ::testing::Values(
        Fall{"Binaerdaten", binaerdaten, {}, true},
        Fall{"NulBytes", [] { return mitKopf({V_ST_Blocksyntax[BlockEinmalig], QString("01.03.2024 Ter") + QChar(0) + "min", QString(QChar(0)), "@ E N D E"}); },
             {}, true},
        Fall{"Utf16OhneBom", utf16OhneBom},  // recognised as UTF-16 and read as it was meant
        Fall{"ZeileVonMehrerenMegabyte", [] { return mitKopf({V_ST_Blocksyntax[BlockEinmalig], "01.03.2024 " + QString(4 * 1024 * 1024, 'x'), "@ E N D E"}); }},
        Fall{"ZweihunderttausendZeilen", zweihunderttausendZeilen},
        Fall{"AbgeschnitteneOptionsfelder", abgeschnitteneOptionsfelder},
        Fall{"Kalendergrenzen", kalendergrenzen, QStringLiteral("enthält das fehlerhafte Datum \"00.00.0000\"")},
        Fall{"KopfzeileInDerLetztenZeile", [] { return mitKopf({V_ST_Blocksyntax[BlockEinmalig], "01.03.2024 A", "@ E N D E", V_ST_Blocksyntax[BlockWoechentlich]}); },
             QStringLiteral("-Zeile erweitert")},
        Fall{"BloeckeInBloecken", [] { return mitKopf({V_ST_Blocksyntax[BlockEinmalig], "01.03.2024 A", V_ST_Blocksyntax[BlockWoechentlich], "FR B", V_ST_Blocksyntax[BlockJaehrlich], "01.03 C", "@ E N D E", "@ E N D E"}); },
             QStringLiteral("-Zeile erweitert")},
        // Only the first 999 characters of a text count, so thousands of dates are plain text.
        Fall{"TausendeAusnahmetage", [] { return ausnahmetage(5000); }},
        Fall{"AchtzigAusnahmetage", [] { return ausnahmetage(80); }, QStringLiteral("mehr als die maximale Anzahl von 6 Ausnahmetagen")},
        Fall{"TextUeber999Zeichen", [] { return mitKopf({V_ST_Blocksyntax[BlockEinmalig], "29.02.2024 " + QString(5000, 'y'), "@ E N D E"}); }}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

} // namespace
