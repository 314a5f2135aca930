/*
 * Builds a year's list of feast and memorial days as display items "TT.MM. (Wo) Name". Fixed days
 * are written as "TT.MM. Name" directly. Easter-based days are counted from F_Ostertag, and the
 * Advent days are counted back from vierterAdvent. Every text goes through F_FeiertagFormatieren,
 * which puts a sort key MMTT in front and inserts the weekday. feiertagsliste then sorts by that
 * key and by German collation, and finally strips the key again.
 */
#include "evaluation/feiertagsliste.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <algorithm>

#include "evaluation/ostern.h"
#include "evaluation/tagnummer.h"

namespace vetlon {

QString kurzerWochentag(int wochentagAbSonntag)
{
    // Index 0 is left empty so that Sunday = 1 maps straight to "So".
    static const char* const namen[] = {"", "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    if (wochentagAbSonntag < 1 || wochentagAbSonntag > 7)
        return {};
    return QLatin1String(namen[wochentagAbSonntag]);
}

QString F_FeiertagFormatieren(const QString& text, int jahr)
{
    // The key is MMTT, so "24.12. Heiligabend" gives "1224".
    const QString schluessel = text.mid(3, 2) + text.left(2);
    // An impossible date makes the QDate invalid, and the weekday is then left empty, giving "()".
    const QDate d(jahr, text.mid(3, 2).toInt(), text.left(2).toInt());
    // Qt counts Monday = 1 .. Sunday = 7; the list counts from Sunday = 1.
    const QString wochentag = d.isValid() ? kurzerWochentag(d.dayOfWeek() % 7 + 1) : QString();
    // Example: "24.12. Heiligabend" in 2023 becomes "122424.12. (So) Heiligabend". left(7) keeps
    // the blank after the date.
    return schluessel + text.left(7) + QLatin1Char('(') + wochentag + QStringLiteral(") ") + text.mid(7);
}

int vierterAdvent(int jahr)
{
    // The fourth Sunday of December; one week earlier when it lies after the 24th.
    QDate d(jahr, 12, 1);
    // Qt counts Sunday as 7, so a Sunday 1 December counts as the first Sunday itself. In 2023,
    // Friday 1 December advances to the 3rd, and +21 gives the 24th. In 2022, the 4th +21 gives
    // the 25th, which is pulled back to the 18th.
    d = d.addDays((7 - d.dayOfWeek()) % 7 + 21);
    if (d.day() > 24)
        d = d.addDays(-7);
    return tagAusDatum(d);
}

QStringList feiertagsliste(int jahr)
{
    const int E = F_Ostertag(jahr);
    const int A = vierterAdvent(jahr);
    // `tag` formats a computed day number, and `fest` formats a fixed "TT.MM." date.
    auto tag = [](int t, const char* name) {
        return datumAusTag(t).toString(QStringLiteral("dd.MM.")) + QLatin1Char(' ') + QString::fromUtf8(name);
    };
    auto fest = [](const char* ttmm, const char* name) {
        return QLatin1String(ttmm) + QLatin1Char(' ') + QString::fromUtf8(name);
    };

    QStringList texte{fest("01.01.", "Neujahr"), fest("06.01.", "Heilige Drei Könige"),
                      fest("02.02.", "Mariä Lichtmess"), fest("14.02.", "Valentinstag"),
                      fest("08.03.", "Internationaler Frauentag")};
    if (E != 0) {
        // When Easter is unknown, these days are left out, as tested above.
        for (const Osterfest& f : kOsterfeste)
            texte << datumAusTag(E + f.versatz).toString(QStringLiteral("dd.MM. ")) + QString::fromUtf16(f.name);
    }
    texte << fest("01.05.", "Maifeiertag") << fest("15.08.", "Mariä Himmelfahrt") << fest("20.09.", "Weltkindertag")
          << fest("03.10.", "Tag der Deutschen Einheit") << fest("31.10.", "Reformationstag")
          << fest("01.11.", "Allerheiligen") << fest("02.11.", "Allerseelen") << tag(A - 35, "Volkstrauertag")
          << tag(A - 32, "Buß- und Bettag") << tag(A - 28, "Totensonntag") << tag(A - 21, "1. Advent")
          << tag(A - 14, "2. Advent") << fest("06.12.", "Nikolaustag") << tag(A - 7, "3. Advent")
          << tag(A, "4. Advent") << fest("24.12.", "Heiligabend") << fest("25.12.", "1. Weihnachtstag")
          << fest("26.12.", "2. Weihnachtstag") << fest("31.12.", "Silvester");

    QStringList eintraege;
    eintraege.reserve(texte.size());
    for (const QString& t : texte)
        eintraege << F_FeiertagFormatieren(t, jahr);

    // A sorted list box orders by the locale's case-insensitive collation: the key puts the
    // date first, days on the same date follow by name.
    QCollator sortierung{QLocale(QLocale::German, QLocale::Germany)};
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(eintraege.begin(), eintraege.end(), [&](const QString& a, const QString& b) {
        // The four-digit keys compare chronologically as plain strings.
        const int k = a.left(4).compare(b.left(4));
        if (k != 0)
            return k < 0;
        // Items on the same date follow by German case-insensitive collation. stable_sort keeps
        // the input order only where both parts compare equal.
        return sortierung.compare(a.mid(4), b.mid(4)) < 0;
    });
    for (QString& e : eintraege)
        e.remove(0, 4);
    return eintraege;
}

} // namespace vetlon
