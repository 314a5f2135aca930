/*
 * Turns the lines of the appointment file into remind REM lines. remindskript walks the file with
 * a small state machine: kopfart recognises a block's header line and fixes the kind, and every
 * later line up to an "@" line goes to eintragUmsetzen. That function reads the entry at fixed
 * columns, with datumLesen for dates and felderLesen for the leading "~...~ " option fields. It
 * then builds the line with rem from the day spec, FROM/UNTIL, AT and the message escaped by roh.
 */
#include "bench/remindskript.h"

#include <array>

#include "evaluation/tabellen.h"

namespace vetlon::bench {

namespace {

// English month names, indexed by the month minus one, in the form remind's date specs take.
const std::array<const char*, 12> kMonat = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 7> kWochentag = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
// The two-letter weekday codes of the file, in the same Monday-first order as kWochentag, so an
// index found in one is valid for the other.
const std::array<const char*, 7> kCode = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};

struct Datum {
    int tag = 0, monat = 0, jahr = 0;
    // Checks only the ranges of day and month, not whether the day exists in that month; a field
    // that did not parse reads 0 and fails here.
    bool gueltig() const { return tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12; }
};

// "TT.MM" or "TT.MM.JJJJ" at the front of `s`.
Datum datumLesen(QStringView s)
{
    Datum d;
    // Fixed columns: "24.12.1990" gives tag 24 from chars 0-1 and monat 12 from chars 3-4, and
    // since it has ten chars with a dot at 5, jahr 1990; "24.12" leaves jahr 0.
    d.tag = s.mid(0, 2).toInt();
    d.monat = s.mid(3, 2).toInt();
    if (s.size() >= 10 && s[5] == u'.')
        d.jahr = s.mid(6, 4).toInt();
    return d;
}

QString tagMonat(const Datum& d)
{
    // Expects monat from 1 to 12, the index range of kMonat; day 3, month 5 gives "3 May".
    return QString::number(d.tag) + u' ' + QLatin1String(kMonat[size_t(d.monat - 1)]);
}

QString vollesDatum(const Datum& d)
{
    return tagMonat(d) + u' ' + QString::number(d.jahr);
}

// Returns 0 (Monday) to 6 for a code in any case, so "di" gives 1, or -1 for an unknown code.
int wochentagAusCode(QStringView code)
{
    for (size_t i = 0; i < kCode.size(); ++i)
        if (code.compare(QLatin1String(kCode[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// An entry's option fields, cut off the front of its text.
struct Felder {
    QString zeitraum;   // " FROM ... UNTIL ..." or empty
    QString uhrzeit;    // " AT hh:mm" or empty
    QString text;
};

// Fields are read while the text starts with "~"; each runs to the next "~ ", and when that end is
// missing the loop stops and the rest stays text. A field of another shape is dropped, and a later
// field of the same shape replaces an earlier one.
Felder felderLesen(QString t, bool zeitraumErlaubt)
{
    Felder f;
    while (t.startsWith(u'~')) {
        const qsizetype ende = t.indexOf(QLatin1String("~ "), 1);
        if (ende < 0)
            break;
        const QStringView feld = QStringView(t).mid(1, ende - 1);
        // A period field has 21 chars, two full dates around a dash: "01.01.2024-31.12.2024"
        // becomes " FROM 1 Jan 2024 UNTIL 31 Dec 2024". It is dropped when either date is out of
        // range or when the kind allows no period.
        if (feld.size() == 21 && feld[10] == u'-' && zeitraumErlaubt) {
            const Datum von = datumLesen(feld.left(10));
            const Datum bis = datumLesen(feld.mid(11));
            if (von.gueltig() && bis.gueltig())
                f.zeitraum = QStringLiteral(" FROM ") + vollesDatum(von) + QStringLiteral(" UNTIL ") + vollesDatum(bis);
        } else if (feld.size() == 5 && feld[2] == u':') {
            f.uhrzeit = QStringLiteral(" AT ") + feld.toString();
        }
        // Removes the opening "~", the field and the closing "~ " together.
        t.remove(0, ende + 2);
    }
    f.text = t;
    return f;
}

// remind reads "[" as the start of an expression and "%" as a substitution.
QString roh(QString t)
{
    // "50% [x]" becomes "50%% ["["]x]", which remind prints as "50% [x]".
    return t.replace(u'%', QLatin1String("%%")).replace(u'[', QLatin1String("[\"[\"]"));
}

QString rem(const QString& wann, const Felder& f, const QString& nachricht)
{
    return QStringLiteral("REM ") + wann + f.zeitraum + f.uhrzeit + QStringLiteral(" MSG ") + nachricht;
}

// The age or count of years as remind computes it on the trigger day.
QString jahre(int seit)
{
    // For 1990 this gives "[$Ty-1990]", the trigger year minus 1990.
    return QStringLiteral("[$Ty-") + QString::number(seit) + u']';
}

// Each case reads the entry at the columns of its kind, and a case that cannot build a day spec
// adds nothing. Option fields are read from the text column, after the fixed date part.
void eintragUmsetzen(Dateiblock art, const QString& zeile, QStringList& skript)
{
    switch (art) {
    case BlockGeburtstage: {   // birthday
        const Datum d = datumLesen(zeile);
        const Felder f = felderLesen(zeile.mid(11), true);
        // A year of 9999 marks an unknown birth year and prints "(?)" in place of the age;
        // "24.12.1990 Text" gives "REM 24 Dec MSG Text [$Ty-1990] Jahre alt."
        const QString alter = d.jahr == 9999 ? QStringLiteral("(?)") : jahre(d.jahr);
        skript << rem(tagMonat(d), f, roh(f.text) + u' ' + alter + QStringLiteral(" Jahre alt."));
        break;
    }
    case BlockNamenstage: case BlockJaehrlich: {   // name day, yearly
        const Datum d = datumLesen(zeile);
        const Felder f = felderLesen(zeile.mid(6), true);
        skript << rem(tagMonat(d), f, roh(f.text) + (art == BlockNamenstage ? QStringLiteral(" Namenstag.") : QString()));
        break;
    }
    case BlockWoechentlich: {   // weekly
        // An unknown weekday code adds no line.
        const int w = wochentagAusCode(QStringView(zeile).left(2));
        const Felder f = felderLesen(zeile.mid(3), true);
        if (w >= 0)
            skript << rem(QLatin1String(kWochentag[size_t(w)]), f, roh(f.text));
        break;
    }
    case BlockZweiwoechentlich: case BlockVierwoechentlich: case BlockSechswoechentlich: case BlockAlleXTage: {   // every 14, 28, 42 or n days from a start date
        const Datum d = datumLesen(zeile);
        // The start date and the step become remind's repeat form: "01.01.2024" with step 14 gives
        // "REM 1 Jan 2024 *14". The every-n-days kind keeps its step in chars 11-13 and its text
        // from 15.
        int n = art == BlockZweiwoechentlich ? 14 : art == BlockVierwoechentlich ? 28 : art == BlockSechswoechentlich ? 42 : 0;
        qsizetype text = 11;
        if (art == BlockAlleXTage) {
            n = zeile.mid(11, 3).toInt();
            text = 15;
        }
        Felder f = felderLesen(zeile.mid(text), true);
        f.zeitraum.clear();   // a start date and FROM exclude each other
        // A step that reads 0, from an unreadable count, adds no line.
        if (n > 0)
            skript << rem(vollesDatum(d) + QStringLiteral(" *") + QString::number(n), f, roh(f.text));
        break;
    }
    case BlockMonatlich: {   // monthly, from the front (+TT) or from the end of the month (-TT)
        // The signed day in the first three chars: "+05" gives "REM 5", "-03" gives "REM 1 --3",
        // and 0 adds no line.
        const int v = zeile.left(3).toInt();
        const Felder f = felderLesen(zeile.mid(4), true);
        if (v > 0)
            skript << rem(QString::number(v), f, roh(f.text));
        else if (v < 0)
            skript << rem(QStringLiteral("1 --") + QString::number(-v), f, roh(f.text));
        break;
    }
    case BlockSeitXJahren: case BlockTodestage: {   // years since, death day: the count of years in the text
        const Datum d = datumLesen(zeile);
        const Felder f = felderLesen(zeile.mid(11), true);
        QString text = roh(f.text);
        // A "|" in the text stands for the count of years, so "seit | Jahren" becomes "seit
        // [$Ty-1990] Jahren". For a death day the text before " | " is the name and the part after
        // it the age; without " | " only the name is given.
        if (art == BlockSeitXJahren)
            text.replace(u'|', jahre(d.jahr));
        else
            text = QStringLiteral("der ") + jahre(d.jahr) + QStringLiteral(". Todestag von ")
                + (text.contains(QLatin1String(" | "))
                       ? text.section(QLatin1String(" | "), 0, 0) + QStringLiteral(", gestorben im Alter von ")
                           + text.section(QLatin1String(" | "), 1) + u'.'
                       : text + u'.');
        skript << rem(tagMonat(d), f, text);
        break;
    }
    case BlockXWoTag: {   // x-th weekday of a month (00: of every month)
        // "3 DI 03 Text" gives x 3, Tuesday and March. The month is left out when it is outside 1
        // to 12, so "00" repeats the entry every month.
        const int x = zeile.left(1).toInt();
        const int w = wochentagAusCode(QStringView(zeile).mid(2, 2));
        const int monat = zeile.mid(5, 2).toInt();
        const Felder f = felderLesen(zeile.mid(8), true);
        if (x < 1 || x > 5 || w < 0)
            break;
        // remind triggers a weekday followed by a day on the first such weekday on or after that
        // day: x 3 gives day 15, the third Tuesday; x 5 gives 29, which only some months reach.
        const QString erster = QString::number(1 + 7 * (x - 1));
        const QString wann = QLatin1String(kWochentag[size_t(w)]) + u' ' + erster
            + (monat >= 1 && monat <= 12 ? u' ' + QLatin1String(kMonat[size_t(monat - 1)]) : QString());
        skript << rem(wann, f, roh(f.text));
        break;
    }
    case BlockFerien: {   // school holidays: the first and the last day
        const Datum von = datumLesen(zeile);
        const Datum bis = datumLesen(QStringView(zeile).mid(11));
        // The second date sits at column 11 and the text at 22; holidays take no period field.
        const Felder f = felderLesen(zeile.mid(22), false);
        skript << rem(vollesDatum(von), f, (von.tag == bis.tag && von.monat == bis.monat && von.jahr == bis.jahr
                                                ? QStringLiteral("sind die ")
                                                : QStringLiteral("beginnen die "))
                                               + roh(f.text) + u'.');
        // A holiday of one day gives one line; a longer one gives a line for its first and one for
        // its last day.
        if (von.tag != bis.tag || von.monat != bis.monat || von.jahr != bis.jahr)
            skript << rem(vollesDatum(bis), f, QStringLiteral("enden die ") + roh(f.text) + u'.');
        break;
    }
    case BlockEinmalig: {   // one-time
        const Datum d = datumLesen(zeile);
        const Felder f = felderLesen(zeile.mid(11), false);
        skript << rem(vollesDatum(d), f, roh(f.text));
        break;
    }
    default:   // every x months: remind has no step in months
        break;
    }
}

// The file block kind of a header line, or -1.
std::optional<Dateiblock> kopfart(const QString& zeile)
{
    // The first kind in kAlleDateibloecke whose block syntax, up to and including its first colon,
    // starts the line wins.
    for (Dateiblock art : kAlleDateibloecke) {
        const QStringView name = QStringView(V_ST_Blocksyntax[art]).left(V_ST_Blocksyntax[art].indexOf(u':') + 1);
        if (zeile.startsWith(name))
            return art;
    }
    return std::nullopt;
}

} // namespace

QStringList remindskript(const QStringList& vetlondatei)
{
    QStringList skript;
    skript.reserve(vetlondatei.size());
    // A plain flag beside the kind: GCC's release build takes an optional kept across loop
    // turns for uninitialised.
    Dateiblock art{};
    bool imBlock = false;
    for (const QString& zeile : vetlondatei) {
        // Empty lines and those starting with "*" or "~" are skipped in and out of blocks, without
        // ending a block.
        if (zeile.isEmpty() || zeile.startsWith(u'*') || zeile.startsWith(u'~'))
            continue;
        // An "@" line ends the block; the lines after it are searched for the next header.
        if (zeile.startsWith(u'@')) {
            imBlock = false;
            continue;
        }
        // Outside a block only a header line counts, so lines before any header are dropped.
        if (!imBlock) {
            if (const std::optional<Dateiblock> kopf = kopfart(zeile)) {
                art = *kopf;
                imBlock = true;
            }
            continue;
        }
        eintragUmsetzen(art, zeile, skript);
    }
    return skript;
}

} // namespace vetlon::bench
