// Reading an appointment line back into the entry dialog's values.
#include "editing/zeilenleser.h"

#include <algorithm>

#include "evaluation/feldformen.h"
#include "evaluation/tagnummer.h"

namespace vetlon {

namespace {

// Quote sign that wraps a refused date inside the warning text.
const QChar QM = u'"';

// Columns are counted from 1 as the file format describes them.
QString spalten(const QString& s, int von, int bis) { return s.mid(von - 1, bis - von + 1); }
// Columns outside the line give false, so a short line can be probed at any column without a
// bounds check by the caller.
bool ziffer(const QString& s, int spalte) { return spalte >= 1 && spalte <= s.size() && s[spalte - 1].isDigit(); }
// Beyond the end of the line this gives a null QChar, which matches none of the signs the callers
// compare against.
QChar zeichen(const QString& s, int spalte) { return spalte >= 1 && spalte <= s.size() ? s[spalte - 1] : QChar(); }

// Blanks around the number and a leading minus are accepted (" -9" gives -9); an empty or blank
// text is refused even though toInt would give 0.
std::optional<int> zahl(const QString& t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok || t.trimmed().isEmpty())
        return std::nullopt;
    return n;
}

// "TT.MM.JJJJ" read strictly; nullopt when the text is no valid date.
std::optional<QDate> datum10(const QString& t)
{
    // Strict shape: exactly ten characters with dots at indexes 2 and 5, so "1.2.2024" is refused.
    if (t.size() != 10 || t[2] != u'.' || t[5] != u'.')
        return std::nullopt;
    // Every other position must be a digit; unlike `zahl`, blanks and signs are refused.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!t[i].isDigit())
            return std::nullopt;
    const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    // Catches dates that have the right shape but do not exist, such as 31.04.2024.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// The range the entry dialog accepts; year 9999 lies outside, so it only passes through the
// unknown-year path in `datum`.
bool imKalender(const QDate& d) { return d >= QDate(1753, 1, 1) && d <= QDate(9998, 12, 31); }

// Fills the caller's values in place and reports through the caller's function; both are held by
// reference, so a Leser must not outlive the `zeileLesen` call that creates it.
class Leser {
public:
    Leser(Eintragswerte& w, const QDate& heute, const std::function<void(const Befund&)>& melden)
        : w(w), heute(heute), melden(melden)
    {
    }

    // Findings from reading carry no field name, so they move the focus to no control.
    void warnung(const QString& text) { melden({Befund::Art::Warnung, text, {}}); }
    void information(const QString& text) { melden({Befund::Art::Information, text, {}}); }

    // The option fields in the writer's order; returns what is left: the text.
    QString optionen(QString s)
    {
        const Dateiblock b = w.block;
        // Each option field is recognised and stripped only at the front of what is left, so a
        // field that stands out of order stays part of the description.
        if (istFerienfeld(s)) {
            w.ferien = true;
            s.remove(0, kFerienfeldLaenge);
        }
        if (istZeitraumfeld(s)) {
            // The field is refused for holidays and one-time entries, but it is still stripped
            // below so it does not end up in the text.
            if (b == BlockFerien || b == BlockEinmalig) {
                warnung(QStringLiteral("Ein Vetlonzeitraum ist nur bei wiederholenden Vetlonen zulässig. Er wird daher "
                                       "ignoriert und nach der Vetlonänderung automatisch entfernt."));
            } else {
                w.zeitraum = true;
                // Begin is taken from characters 1..10 of the field and end from 12..21; a part
                // that fails the shape or the calendar range becomes today.
                const QString beginn = s.mid(1, 10), ende = s.mid(12, 10);
                const auto db = datum10(beginn), de = datum10(ende);
                const bool bOk = db && imKalender(*db), eOk = de && imKalender(*de);
                if (bOk)
                    w.beginn = *db;
                else {
                    warnung(QStringLiteral("Der Beginn des Vetlonzeitraums (") + beginn
                            + QStringLiteral(") ist fehlerhaft/unzulässig und wird durch das Tagesdatum ersetzt."));
                    w.beginn = heute;
                }
                if (eOk)
                    w.ende = *de;
                else {
                    warnung(QStringLiteral("Das Ende des Vetlonzeitraums (") + ende
                            + QStringLiteral(") ist fehlerhaft/unzulässig und wird durch das Tagesdatum ersetzt."));
                    w.ende = heute;
                }
                // An end before the begin is reported but both dates are kept as read, so the
                // dialog shows them for correction.
                if (bOk && eOk && *de < *db)
                    warnung(QStringLiteral("Das Ende des Vetlonzeitraums (") + ende
                            + QStringLiteral(") darf nicht vor dessen Beginn (") + beginn
                            + QStringLiteral(") liegen.\r\rBitte korrigieren!"));
            }
            s.remove(0, kZeitraumfeldLaenge);
        }
        if (istAlarmfeld(s)) {
            w.alarm = true;
            // When the "hh:mm" time in characters 1..5 is unreadable, the alarm time keeps the
            // value from `start`.
            const QTime t = QTime::fromString(s.mid(1, 5), QStringLiteral("hh:mm"));
            if (t.isValid())
                w.alarmzeit = t;
            else
                warnung(QStringLiteral("Die Alarmzeit des Vetlons ist ungültig und wird durch die aktuelle Zeit ersetzt."));
            s.remove(0, kAlarmfeldLaenge);
        } else {
            // A line without an alarm field switches the alarm off even if `start` had it on.
            w.alarm = false;
        }
        if (istFarbfeld(s)) {
            // Two digits in characters 1 and 2 give the colour; for example "20" is above 17 and
            // falls back to 0, and "2x" is refused as not numeric.
            if (s[1].isDigit() && s[2].isDigit()) {
                w.farbe = s.mid(1, 2).toInt();
                if (w.farbe > 17) {
                    warnung(QStringLiteral("Der Farbcode ist ungültig (zu groß), daher  wird die Standardfarbe "
                                           "berücksichtigt."));
                    w.farbe = 0;
                }
            } else {
                warnung(QStringLiteral("Der Farbcode ist ungültig (nicht numerisch), daher wird die Standardfarbe "
                                       "berücksichtigt."));
                w.farbe = 0;
            }
            s.remove(0, kFarbfeldLaenge);
        }
        // Cleared first so that exception days from `start` never mix with those of the line.
        w.ausnahmetage.clear();
        // A negative result means no exception field; otherwise the comma list lies between index
        // 2 and `ende`.
        const qsizetype ende = ausnahmefeldEnde(s);
        if (ende >= 0) {
            if (b == BlockEinmalig) {
                warnung(QStringLiteral("Ausnahmetage sind bei einmaligen Vetlonen nicht zulässig. Sie werden daher "
                                       "ignoriert und nach der Vetlonänderung automatisch entfernt."));
            } else {
                const QStringList tage = s.mid(2, ende - 2).split(u',');
                for (int i = 0; i < tage.size(); ++i) {
                    // The index counts every entry read, refused ones included, so only the first
                    // six entries are looked at; the seventh triggers a single warning and the
                    // rest are skipped unchecked.
                    if (i == 6) {
                        warnung(QStringLiteral("Der Vetlon enthält mehr als die maximale Anzahl von 6 Ausnahmetagen.\r\r"
                                               "Die weiteren Ausnahmetage werden ignoriert."));
                        break;
                    }
                    if (datum10(tage[i]))
                        w.ausnahmetage << tage[i];
                    else
                        warnung(QStringLiteral("Der Ausnahmetag (") + tage[i]
                                + QStringLiteral(") ist ungültig und wird daher verworfen."));
                }
            }
            // Drops the field through its end and then one blank that separates it from the
            // description.
            s.remove(0, ende + 2);
            if (s.startsWith(u' '))
                s.remove(0, 1);
        }
        return s;
    }

    // Date part of the dated blocks; false when it was refused (the picker keeps its date).
    bool datum(const QString& d)
    {
        // An unknown year is written as 9999, and it is only recognised for birthdays and death
        // days.
        const bool jahr9999 = (w.block == BlockGeburtstage || w.block == BlockTodestage) && d.size() == 10 && d.mid(6) == QStringLiteral("9999");
        std::optional<QDate> g;
        // Year 9999 is replaced by today's leap year so 29 February can be read; with today in
        // 2025, "29.02.9999" becomes 29.02.2028.
        if (jahr9999)
            g = datum10(d.left(6) + QString::number(F_Schaltjahr(heute.year())));
        else
            g = datum10(d);
        if (g && (jahr9999 || imKalender(*g))) {
            w.datum = *g;
            w.jahrUnbekannt = jahr9999;
            return true;
        }
        // The yearly "last of February" form, built as "99.02." plus the leap year by the
        // day-and-month case in `zeileLesen`, sets the flag without a warning; the picker keeps
        // its start date.
        if (w.block == BlockJaehrlich && d == QStringLiteral("99.02.") + QString::number(F_Schaltjahr(heute.year()))) {
            w.letzterFebruar = true;
            return false;
        }
        // The warning quotes the date only when its parts are at least numbers.
        if (!datumsteileZahlen(d))
            warnung(QStringLiteral("Der Vetlon enthält ein fehlerhaftes/unzulässiges Datum.\r\r"
                                   "Daher wird das Tagesdatum berücksichtigt."));
        else
            warnung(QStringLiteral("Der Vetlon enthält das fehlerhafte/unzulässige Datum ") + QM + d + QM
                    + QStringLiteral(".\r\rDaher wird das Tagesdatum berücksichtigt."));
        return false;
    }

    // Day, month and year of "TT.MM.JJJJ" can at least be read as numbers (blanks before a
    // number are allowed, as in a typed number).
    static bool datumsteileZahlen(const QString& d)
    {
        // Day, month and year are taken from indexes 0..1, 3..4 and 6..9; a part past the end of
        // the text is empty and fails. For example, " 5.13.2024" passes here and is then quoted in
        // the warning.
        for (const QString& teil : {d.mid(0, 2), d.mid(3, 2), d.mid(6, 4)}) {
            const QString t = teil.trimmed();
            if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                return false;
        }
        return true;
    }

    void wochentag(const QString& code)
    {
        // Index 0 is Monday, matching `Eintragswerte::wochentag`; the code is compared
        // case-insensitively, and an unknown code keeps the value from `start`.
        static const QStringList codes = {"MO", "DI", "MI", "DO", "FR", "SA", "SO"};
        const int i = codes.indexOf(code.toUpper());
        if (i >= 0)
            w.wochentag = i;
        else
            warnung(QStringLiteral("Der Wochentag des Vetlons kann nicht ermittelt werden."));
    }

    Eintragswerte& w;
    QDate heute;
    const std::function<void(const Befund&)>& melden;
};

} // namespace

// Years 9996 and later give 9996, which bounds the search; for example, 2025 gives 2028 and 2024
// stays 2024.
int F_Schaltjahr(int jahr)
{
    if (jahr >= 9996)
        return 9996;
    while (!QDate::isLeapYear(jahr))
        ++jahr;
    return jahr;
}

Eintragswerte zeileLesen(const QString& zeile, Dateiblock block, const Eintragswerte& start, const QDate& heute,
                         const std::function<void(const Befund&)>& melden)
{
    // Starts from the dialog's values, so every field a block does not read or refuses keeps its
    // start value.
    Eintragswerte w = start;
    w.block = block;
    Leser l(w, heute, melden);
    QString L = zeile;
    // A blank line returns the start values with only the block set, and nothing is reported.
    if (L.trimmed().isEmpty())
        return w;
    // A leading '~' marks a deactivated line; it is removed so that the columns below count from
    // the content.
    if (L.startsWith(u'~')) {
        L.remove(0, 1);
        w.deaktiviert = true;
    }
    switch (block) {
    // These blocks hold a full date in columns 1..10, and their description starts after the blank
    // in column 11.
    case BlockGeburtstage: case BlockZweiwoechentlich: case BlockVierwoechentlich: case BlockSechswoechentlich:
    case BlockEinmalig:
        l.datum(spalten(L, 1, 10));
        w.text1 = l.optionen(L.mid(11));
        break;
    case BlockNamenstage: case BlockJaehrlich:
        // Only "TT.MM" is stored in columns 1..5; today's leap year is appended so that 29.02
        // reads as a valid date, for example "29.02.2028" when today is in 2025.
        l.datum(spalten(L, 1, 5) + u'.' + QString::number(F_Schaltjahr(heute.year())));
        w.text1 = l.optionen(L.mid(6));
        break;
    case BlockSeitXJahren: {
        l.datum(spalten(L, 1, 10));
        int t = L.indexOf(QStringLiteral(" |"));
        // Without the separator the whole rest becomes the first part, and `text2` keeps its start
        // value.
        if (t < 0) {
            l.warnung(QStringLiteral("Der Trenner \" |\" zwischen dem 1. und 3. Teil der Vetlonbeschreibung fehlt und "
                                     "ist stets vorzugeben."));
            w.text1 = l.optionen(L.mid(11));
            break;
        }
        // When " |" starts right at index 10 or just after a closing '~', its blank is the one
        // that ends the date or the option field; a second blank is inserted and `t` moves onto
        // the new separator.
        if (t == 10 || (t > 0 && L[t - 1] == u'~')) {
            l.information(QStringLiteral("Das fehlende Leerzeichen vor dem Trenner \" |\" zwischen dem 1. und 3. Teil "
                                         "der Vetlonbeschreibung wurde ergänzt."));
            L.insert(t, u' ');
            ++t;
        }
        // The first part lies between index 11 and the separator; `max` keeps the length from
        // going negative when the separator starts earlier.
        w.text1 = l.optionen(L.mid(11, std::max(0, t - 11)));
        w.text2 = L.mid(t + 2);
        break;
    }
    case BlockTodestage: {
        l.datum(spalten(L, 1, 10));
        // Without " | " the whole rest is the name, and `text2` keeps its start value.
        if (!L.contains(QStringLiteral(" | "))) {
            w.text1 = l.optionen(L.mid(11));
            break;
        }
        // The name ends where the age begins, as the evaluation reads it: a " |" before the
        // first " | " belongs to the name and must not get lost on a change.
        const int t = L.indexOf(QStringLiteral(" | "));
        w.text1 = l.optionen(L.mid(11, std::max(0, t - 11)));
        w.text2 = L.mid(t + 3);
        break;
    }
    case BlockAlleXTage: case BlockAlleXMonate: {
        // The count is read only when the date was accepted; either way the options start at
        // column 16 unless a two-digit day count moves them.
        const bool gut = l.datum(spalten(L, 1, 10));
        int optionenAb = 16;
        if (gut) {
            // A day count may have two digits: in "01.01.2025 14 Text", column 14 is a blank, so
            // the count is "14" and the options start at column 15.
            QString anzahl = spalten(L, 12, 14);
            if (block == BlockAlleXTage && !ziffer(L, 14)) {
                anzahl = spalten(L, 12, 13);
                optionenAb = 15;
            }
            const auto n = zahl(anzahl);
            // An invalid or non-positive count keeps the interval from `start`.
            if (!n || *n < 1) {
                l.warnung(block == BlockAlleXTage
                              ? QStringLiteral("Der Vetlon enthält eine ungültige Anzahl von Tagen.\r\rDaher wird eine "
                                               "Wiederholung von einem Tag berücksichtigt.")
                              : QStringLiteral("Der Vetlon enthält eine ungültige Anzahl von Monaten.\r\rDaher wird eine "
                                               "Wiederholung von einem Tag berücksichtigt."));
            } else {
                const int einheit = einheitsfaktor(block);
                // A count divisible by the unit is shown in the larger unit: 14 days become 2
                // weeks and 24 months become 2 years, while 10 days stay 10 days.
                w.zweiteEinheit = *n % einheit == 0;
                w.tage = QString::number(w.zweiteEinheit ? *n / einheit : *n);
            }
        }
        w.text1 = l.optionen(L.mid(optionenAb - 1));
        break;
    }
    case BlockFerien: {
        // Begin is read from columns 1..10 and end from columns 12..21; each one that fails keeps
        // its start value and is reported on its own.
        const auto beginn = datum10(spalten(L, 1, 10));
        if (beginn && L.size() >= 10 && imKalender(*beginn))
            w.datum = *beginn;
        else
            l.warnung(QStringLiteral("Der Ferienbeginn enthält das fehlerhafte/unzulässige Datum ") + QM + spalten(L, 1, 10)
                      + QM + QStringLiteral(".\r\rDaher wird das Tagesdatum berücksichtigt."));
        const auto ende = datum10(spalten(L, 12, 21));
        if (ende && L.size() >= 21 && imKalender(*ende))
            w.ferienende = *ende;
        else
            l.warnung(QStringLiteral("Das Ferienende enthält das fehlerhafte/unzulässige Datum ") + QM + spalten(L, 12, 21)
                      + QM + QStringLiteral(".\r\rDaher wird das Tagesdatum berücksichtigt."));
        w.text1 = l.optionen(L.mid(22));
        break;
    }
    case BlockWoechentlich:
        // The two blanks let a line shorter than two characters still give a code, which then
        // fails the lookup.
        l.wochentag((L + QStringLiteral("  ")).left(2));
        w.text1 = l.optionen(L.mid(3));
        break;
    case BlockXWoTag: {
        // Layout: the ordinal in column 1, the weekday in columns 3..4, the month in columns 6..7,
        // and an optional "~+NN~ " offset in columns 9..14. For example, "2 MO 03 ~+07~ Text"
        // gives the 2nd Monday of March, 7 days after, with the text from column 15.
        const QString p = L + QStringLiteral("      ");
        l.wochentag(spalten(p, 3, 4));
        const bool versatz = zeichen(p, 9) == u'~' && (zeichen(p, 10) == u'+' || zeichen(p, 10) == u'-')
                             && ziffer(p, 11) && ziffer(p, 12) && zeichen(p, 13) == u'~' && zeichen(p, 14) == u' ';
        int optionenAb = 9;
        if (versatz) {
            int n = spalten(p, 11, 12).toInt();
            if (n > 28) {
                l.warnung(QStringLiteral("Der Vetlon enthält eine zu große Anzahl an Tagen vor bzw. nach dem xten "
                                         "Wochentag.\r\rEs sind maximal 28 Tage zulässig, daher werden 28 Tage "
                                         "berücksichtigt."));
                n = 28;
            }
            w.tage2 = QString::number(n);
            // "~+00~" is read as 0 days before, since after only counts with a nonzero offset.
            w.nach = zeichen(p, 10) == u'+' && n > 0;
            optionenAb = 15;
        }
        const QChar x = zeichen(p, 1);
        // The characters '1'..'5' map to the 1st..5th weekday, and '9' maps to the last.
        if (x >= u'1' && x <= u'5')
            w.xterWoTag = x.digitValue() - 1;
        else if (x == u'9')
            w.xterWoTag = 5;
        else
            l.warnung(QStringLiteral("Der wievielte Wochentag des Vetlons kann nicht ermittelt werden."));
        const QChar m1 = zeichen(p, 6);
        // The month must be a blank, '0' or '1' followed by a digit and be at most 12; " 0" or
        // "00" gives 0 for every month, while "13" is refused.
        if ((m1 == u' ' || m1 == u'0' || m1 == u'1') && ziffer(p, 7) && spalten(p, 6, 7).trimmed().toInt() <= 12)
            w.monat = spalten(p, 6, 7).trimmed().toInt();
        else
            l.warnung(QStringLiteral("Der Monat des Vetlons kann nicht ermittelt werden."));
        w.text1 = l.optionen(L.mid(optionenAb - 1));
        break;
    }
    case BlockMonatlich: {
        // The signed day in columns 1..3: "-05" gives item 4 counted from the month's end; 0 or a
        // value above 31 keeps the start value.
        const auto tag = zahl(spalten(L, 1, 3));
        if (tag && *tag != 0 && std::abs(*tag) <= 31) {
            w.xterTag = std::abs(*tag) - 1;
            // The sign of the number, as the evaluation takes it, also after a blank (" -9").
            w.vomMonatsende = *tag < 0;
        } else {
            l.warnung(QStringLiteral("Der Tag kann nicht ermittelt werden.\r\rDaher wird der Monatserste "
                                     "berücksichtigt."));
        }
        w.text1 = l.optionen(L.mid(4));
        break;
    }
    }
    // All findings have already been reported, in the order the fields were read.
    return w;
}

} // namespace vetlon
