/*
 * Puts a date into the date part of an appointment line and finds the date a date calculator
 * starts from. Both functions take the layout of the date part from the block's date form through
 * datumsteil, skip a leading "~" with praefixlaenge, and test candidate text with the engine's
 * F_DatumOkML under the "ohne ML" marker. datumEinsetzen overwrites a valid date in place and
 * otherwise puts the new date in front of the existing text. rechnerStartdatum falls back to
 * `heute` whenever the text under the caret does not pass that test.
 */
#include "editing/datumsuebernahme.h"

#include "evaluation/auswertung.h"

namespace vetlon {

namespace {

const QString kOhneML = QStringLiteral("ohne ML");
const QString kFormat = QStringLiteral("dd.MM.yyyy");

// How the date part is laid out: Datum is one ten-character date, TagMonat five characters of day
// and month, Ferien two ten-character dates with one character between them, and Keiner has no
// date part.
enum class Datumsteil { Keiner, Datum, TagMonat, Ferien };

// No block, or any date form not listed, gives Keiner, so the callers leave the line alone or fall
// back to today.
Datumsteil datumsteil(std::optional<Dateiblock> block)
{
    if (!block)
        return Datumsteil::Keiner;
    switch (blockart(*block).datumsform) {
    case Datumsform::Datum: case Datumsform::DatumAnzahl: return Datumsteil::Datum;
    case Datumsform::TagMonat: return Datumsteil::TagMonat;
    case Datumsform::Zeitraum: return Datumsteil::Ferien;
    default: return Datumsteil::Keiner;
    }
}

// Only one leading "~" is skipped; every column below is shifted by this length.
int praefixlaenge(const QString& zeile) { return zeile.startsWith(u'~') ? 1 : 0; }

} // namespace

std::optional<Datumseinsatz> datumEinsetzen(Auswertung& engine, const QString& zeile, std::optional<Dateiblock> block, const QDate& datum,
                                             int spalte)
{
    const int p = praefixlaenge(zeile);
    const QString praefix = zeile.left(p);
    const QString rest = zeile.mid(p);
    const QString D = datum.toString(kFormat);
    auto gueltig = [&](const QString& text) { return engine.F_DatumOkML(text, kOhneML, false); };

    switch (datumsteil(block)) {
    case Datumsteil::Datum:
        // A valid date is overwritten. For example, "01.02.2024 Text" with 15.03.2024 gives
        // "15.03.2024 Text" and caret 11. An invalid start such as "Text" gives "15.03.2024 Text"
        // because a blank is added.
        if (gueltig(rest.left(10)))
            return Datumseinsatz{praefix + D + rest.mid(10), p + 11};
        return Datumseinsatz{praefix + D + u' ' + rest, p + 11};
    case Datumsteil::TagMonat:
        // Year 2000 is a leap year, so "29.02" passes the test like any other day and month.
        if (gueltig(rest.left(5) + QStringLiteral(".2000")))
            return Datumseinsatz{praefix + D.left(5) + rest.mid(5), p + 6};
        return Datumseinsatz{praefix + D.left(5) + u' ' + rest, p + 6};
    case Datumsteil::Ferien:
        // Behind the first date the caret means the end of the holidays.
        if (spalte > p + 10 && gueltig(rest.left(10))) {
            if (gueltig(rest.mid(11, 10)))
                return Datumseinsatz{praefix + rest.left(11) + D + rest.mid(21), p + 22};
            return Datumseinsatz{praefix + rest.left(11) + D + u' ' + rest.mid(11), p + 22};
        }
        if (gueltig(rest.left(10)))
            return Datumseinsatz{praefix + D + rest.mid(10), p + 11};
        // Without a valid begin date, the date and a "-" go in front of the text, so the date
        // becomes the begin.
        return Datumseinsatz{praefix + D + u'-' + rest, p + 11};
    case Datumsteil::Keiner:
        break;
    }
    return std::nullopt;
}

QDate rechnerStartdatum(Auswertung& engine, const QString& zeile, std::optional<Dateiblock> block, int spalte, const QDate& heute)
{
    const int p = praefixlaenge(zeile);
    const QString rest = zeile.mid(p);
    QString text;
    switch (datumsteil(block)) {
    case Datumsteil::Keiner:
        return heute;
    case Datumsteil::TagMonat: {
        int jahr = heute.year();
        // For 29.02 the year moves to the next leap year, e.g. 2025 becomes 2028. The bound keeps
        // the year at four digits.
        if (rest.startsWith(QStringLiteral("29.02")))
            while (!QDate::isLeapYear(jahr) && jahr < 9996)
                ++jahr;
        text = rest.left(5) + u'.' + QString::number(jahr);
        break;
    }
    case Datumsteil::Ferien:
        text = spalte > 10 + p ? rest.mid(11, 10) : rest.left(10);
        break;
    case Datumsteil::Datum:
        text = rest.left(10);
        break;
    }
    // Partial or invalid text, such as a line still being typed, starts the calculator at today.
    if (!engine.F_DatumOkML(text, kOhneML, true))
        return heute;
    return QDate::fromString(text, kFormat);
}

} // namespace vetlon
