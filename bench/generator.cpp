/*
 * Builds generated appointment files for the benchmarks as lists of lines. A seeded Mersenne
 * Twister inside Zufall makes every random choice, so the same seed and the same order of calls
 * give the same file. vetlondatei writes a header, then for each block kind a comment heading, the
 * syntax line, entries from eintrag in the shares of kAnteil and an end line. wiederholungsdatei
 * follows the same block order with its own shares and numbered entries from wiederholung. zwei,
 * datum and tagIm format and draw the dates both use.
 */
#include "bench/generator.h"

#include <QDate>
#include <array>
#include <random>

#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"

namespace vetlon::bench {

namespace {

// Share of the entries per file block kind, in percent.
constexpr Dateitabelle<int> kAnteil{{20, 5, 5, 3, 3, 2, 7, 10, 5, 3, 2, 3, 25, 5, 2}};

// Weekday codes from Monday to Sunday, used by weekly entries and by entries on the x-th weekday.
const std::array<const char*, 7> kWochentag = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};
const std::array<const char*, 12> kVornamen = {"Anna", "Bernd", "Clara", "Dieter", "Eva", "Fritz",
                                               "Greta", "Hans", "Ilse", "Jürgen", "Karin", "Lutz"};
const std::array<const char*, 12> kEreignisse = {"Zahnarzt", "Sport", "Chorprobe", "Elternabend", "Müll rausbringen",
                                                 "Steuererklärung", "Friseur", "Team-Besprechung", "Blumen gießen",
                                                 "Wochenmarkt", "Kundentermin", "Inspektion"};

// All draws come from one generator, so adding, removing or reordering a call changes every later
// line of a file made with the same seed.
class Zufall {
public:
    explicit Zufall(unsigned seed) : m_gen(seed) {}
    // Both bounds are inclusive, as std::uniform_int_distribution takes them.
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_gen); }
    // True for p of the 100 values from 1 to 100: prozent(8) holds when the draw is 1 to 8.
    bool prozent(int p) { return zahl(1, 100) <= p; }
    template <typename T, size_t N>
    QString wahl(const std::array<T, N>& a)
    {
        // The names hold umlauts, as in Jürgen, so they are read as UTF-8.
        return QString::fromUtf8(a[size_t(zahl(0, int(N) - 1))]);
    }

private:
    std::mt19937 m_gen;
};

QString zwei(int n)
{
    // Pads to two digits with a leading zero: 5 gives "05"; larger numbers keep all their digits.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString datum(const QDate& d)
{
    // Day, month and four-digit year with dots: 15 June 2024 gives "15.06.2024".
    return zwei(d.day()) + u'.' + zwei(d.month()) + u'.' + QString::number(d.year());
}

QDate tagIm(Zufall& z, int vonJahr, int bisJahr)
{
    const QDate von(vonJahr, 1, 1);
    // Uniform over every day from 1 January of vonJahr to 31 December of bisJahr, both included:
    // for 2024 to 2024 the offset runs from 0 to 365, as 2024 has 366 days.
    return von.addDays(z.zahl(0, int(von.daysTo(QDate(bisJahr, 12, 31)))));
}

// The option fields in their order; a kind that refuses a field never gets it.
QString optionen(Zufall& z, bool zeitraum, bool ausnahmen)
{
    // Each field that is drawn ends with a space, so the text that follows is always separated
    // from it.
    QString o;
    if (z.prozent(8))
        o += QStringLiteral("~F~ ");
    if (zeitraum && z.prozent(12)) {
        const QDate b = tagIm(z, 2023, 2024);
        // The period starts in 2023 or 2024 and ends 30 to 400 days later.
        o += u'~' + datum(b) + u'-' + datum(b.addDays(z.zahl(30, 400))) + QStringLiteral("~ ");
    }
    if (z.prozent(15))
        o += u'~' + zwei(z.zahl(6, 21)) + u':' + zwei(z.zahl(0, 11) * 5) + QStringLiteral("~ ");
    if (z.prozent(15))
        o += u'~' + zwei(z.zahl(1, 17)) + QStringLiteral("~ ");
    if (ausnahmen && z.prozent(8)) {
        QStringList tage;
        for (int i = z.zahl(1, 4); i > 0; --i)
            tage << datum(tagIm(z, 2024, 2024));
        // One to four dates of 2024, joined by commas between "~-" and "-~".
        o += QStringLiteral("~-") + tage.join(u',') + QStringLiteral("-~ ");
    }
    return o;
}

QString eintrag(Dateiblock art, Zufall& z)
{
    const QString ereignis = z.wahl(kEreignisse);
    const QString name = z.wahl(kVornamen);
    switch (art) {
    case BlockGeburtstage: {
        const QDate d = tagIm(z, 1930, 2020);
        // One birthday in ten keeps its day and month, "DD.MM.", and gets the year 9999 in place
        // of its own.
        return (z.prozent(10) ? datum(d).left(6) + QStringLiteral("9999") : datum(d)) + u' ' + optionen(z, true, true) + name;
    }
    case BlockNamenstage:
        // left(5) keeps "DD.MM" and drops the year.
        return datum(tagIm(z, 2024, 2024)).left(5) + u' ' + optionen(z, true, true) + name;
    case BlockWoechentlich:
        return z.wahl(kWochentag) + u' ' + optionen(z, true, true) + ereignis;
    case BlockZweiwoechentlich: case BlockVierwoechentlich: case BlockSechswoechentlich:
        return datum(tagIm(z, 2020, 2024)) + u' ' + optionen(z, true, true) + ereignis;
    case BlockMonatlich:
        // Four entries in five get '+' before the day from 1 to 31, the rest '-'.
        return (z.prozent(80) ? u'+' : u'-') + zwei(z.zahl(1, 31)) + u' ' + optionen(z, true, true) + ereignis;
    case BlockJaehrlich:
        return datum(tagIm(z, 2024, 2024)).left(5) + u' ' + optionen(z, true, true) + ereignis;
    case BlockSeitXJahren:
        return datum(tagIm(z, 1960, 2023)) + u' ' + optionen(z, true, true) + QStringLiteral("Wir feiern das |. Jubiläum von ")
            + name;
    case BlockXWoTag:
        return QString::number(z.zahl(1, 4)) + u'.' + QString(z.wahl(kWochentag)).left(1)
            + QString(z.wahl(kWochentag)).mid(1).toLower().left(1) + u' ' + zwei(z.zahl(1, 12)) + u' '
            + optionen(z, true, true) + ereignis;
    case BlockAlleXTage: case BlockAlleXMonate:
        // The interval has three digits: 3 to 60 days or 1 to 24 months, so 7 gives "007".
        return datum(tagIm(z, 2020, 2024)) + u' ' + QStringLiteral("%1").arg(z.zahl(art == BlockAlleXTage ? 3 : 1, art == BlockAlleXTage ? 60 : 24), 3, 10, QLatin1Char('0'))
            + u' ' + optionen(z, true, true) + ereignis;
    case BlockFerien: {
        const QDate b = tagIm(z, 2024, 2024);
        // A holiday begins in 2024 and lasts 0 to 14 further days; it never gets a period field.
        return datum(b) + u'-' + datum(b.addDays(z.zahl(0, 14))) + u' ' + optionen(z, false, true) + QStringLiteral("Ferien ")
            + name;
    }
    case BlockEinmalig:
        // One-time entries get neither a period nor exception days.
        return datum(tagIm(z, 2023, 2025)) + u' ' + optionen(z, false, false) + ereignis + QStringLiteral(" mit ") + name;
    case BlockTodestage:
        return datum(tagIm(z, 1950, 2023)) + u' ' + optionen(z, true, true) + name + QStringLiteral(" | 80 Jahren");
    default:
        return {};
    }
}

// One entry of the file full of repeating appointments; `n` numbers the texts.
QString wiederholung(Dateiblock art, int n, int jahr, Zufall& z)
{
    const QString termin = QStringLiteral("Termin ") + QString::number(n);
    switch (art) {
    case BlockGeburtstage:
        // Days only up to 28, so every drawn day exists in every month.
        return zwei(z.zahl(1, 28)) + u'.' + zwei(z.zahl(1, 12)) + u'.' + QString::number(z.zahl(1930, 2020))
            + QStringLiteral(" Person ") + QString::number(n);
    case BlockWoechentlich:
        return z.wahl(kWochentag) + u' ' + termin;
    case BlockZweiwoechentlich:   // the series begins within its first step of the year, so it covers the year
        return datum(QDate(jahr, 1, 1).addDays(z.zahl(0, 13))) + u' ' + termin;
    case BlockMonatlich:
        return u'+' + zwei(z.zahl(1, 28)) + u' ' + termin;
    case BlockJaehrlich:
        return zwei(z.zahl(1, 28)) + u'.' + zwei(z.zahl(1, 12)) + u' ' + termin;
    case BlockXWoTag: {
        const QString wotag = z.wahl(kWochentag);
        return QString::number(z.zahl(1, 4)) + u'.' + wotag.left(1) + wotag.mid(1).toLower() + QStringLiteral(" 00 ") + termin;
    }
    case BlockAlleXTage: {
        // The start lies within the first step of the year: a step of 10 starts on 1 to 10
        // January.
        const int schritt = z.zahl(3, 40);
        return datum(QDate(jahr, 1, 1).addDays(z.zahl(0, schritt - 1))) + u' '
            + QStringLiteral("%1").arg(schritt, 3, 10, QLatin1Char('0')) + u' ' + termin;
    }
    case BlockEinmalig:
        // Every one-time entry gets an alarm time in the same form as optionen's time field.
        return datum(tagIm(z, jahr, jahr)) + QStringLiteral(" ~") + zwei(z.zahl(6, 21)) + u':' + zwei(z.zahl(0, 11) * 5)
            + QStringLiteral("~ ") + termin;
    default:
        return {};
    }
}

} // namespace

QStringList vetlondatei(int eintraege, unsigned seed)
{
    Zufall z(seed);
    QStringList datei{QStringLiteral("*"), QStringLiteral("*    Vetlon 19.00"), QStringLiteral("*"),
                      QStringLiteral("* Erzeugte Datei"), QStringLiteral("*"), QStringLiteral("*"),
                      QStringLiteral("*"), QStringLiteral("*")};
    for (Dateiblock art : kAlleDateibloecke) {
        // The heading is the part of the block's syntax line before its first colon.
        datei << QStringLiteral("* ") + V_ST_Blocksyntax[art].section(u':', 0, 0);
        datei << V_ST_Blocksyntax[art];
        // Integer division can give 0, as 10 entries at 2 % do, so every block gets at least one
        // entry; 1000 entries at 25 % give 250.
        const int n = std::max(1, eintraege * kAnteil[art] / 100);
        for (int i = 0; i < n; ++i) {
            // A comment line goes before entries 25, 50 and so on of a block; it does not count
            // towards n.
            if (i % 25 == 24)
                datei << QStringLiteral("* Kommentar");
            datei << eintrag(art, z);
        }
        datei << QStringLiteral("@ E N D E");
    }
    return datei;
}

QStringList wiederholungsdatei(int eintraege, int jahr, unsigned seed)
{
    // Share of the entries per file block kind, in percent; the other kinds stay empty.
    constexpr Dateitabelle<int> anteil{{20, 0, 10, 10, 0, 0, 10, 15, 0, 10, 5, 0, 20, 0, 0}};
    Zufall z(seed);
    // Blocks here get no comment heading, and a kind with share 0 gets only its syntax and end
    // lines.
    QStringList datei = kopfzeilen(QStringLiteral("19.00"), QStringLiteral("2022"));
    // The counter runs over all blocks, so the texts are numbered from 1 to the last entry of the
    // file.
    int n = 0;
    for (Dateiblock art : kAlleDateibloecke) {
        datei << V_ST_Blocksyntax[art];
        for (int i = eintraege * anteil[art] / 100; i > 0; --i)
            datei << wiederholung(art, ++n, jahr, z);
        datei << kEndeZeile;
    }
    return datei;
}

} // namespace vetlon::bench
