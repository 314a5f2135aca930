/*
 * Builds, as a list of lines, the standard appointment file that is written when none exists.
 * kopfzeilen gives the eight header lines, with a bare "*" line before each line of text.
 * standarddatei then adds one skeleton per block kind in the order of kAlleDateibloecke. Each
 * skeleton is a separator, optional explanatory comment lines, the kind's header line from
 * V_ST_Blocksyntax and the end line. The older spaced-letter header lines are only defined here,
 * for the upgrade to match against; none of these functions writes them.
 */
#include "evaluation/standarddatei.h"

#include "evaluation/tabellen.h"

namespace vetlon {

const QString V_ST_EMail = QStringLiteral("vetlon@example.org");
const QString kHinweiszeile2 = QStringLiteral("*    Alle Angaben ohne Gewähr; bitte sichern Sie Ihre Vetlondatei regelmäßig.");

// Recognised by prefix only, so the upgrade compares just the leading characters noted in the
// header, not these full strings.
const QString kAlteVersionszeile = QStringLiteral("*    V E T L O N");
const QString kAlteHinweiszeile1 = QStringLiteral("*    T E R M I N -   U N D   G E B U R T S T A G S P L A N E R");
const QString kAlteHinweiszeile2 = QStringLiteral("*    A L L E   A N G A B E N   O H N E   G E W A E H R");
const QString kAlteAnschriftzeile1 = QStringLiteral("*    P O S T F A C H   1 0 0 0");
const QString kAlteAnschriftzeile2 = QStringLiteral("*    9 9 9 9 9   M U S T E R S T A D T");

// Closes every block skeleton; blockskelett appends it after the block's header line.
const QString kEndeZeile = QStringLiteral("@ E N D E");

QString versionszeile(const QString& version)
{
    return QStringLiteral("*    Vetlon ") + version;
}

QString hinweiszeile1(const QString& jahr)
{
    return QStringLiteral("*    Termin- und Geburtstagsplaner - ") + jahr;
}

QString emailzeile()
{
    return QStringLiteral("*    E-Mail: ") + V_ST_EMail;
}

QStringList kopfzeilen(const QString& version, const QString& jahr)
{
    const QString s = QStringLiteral("*");
    return {s, versionszeile(version), s, hinweiszeile1(jahr), s, kHinweiszeile2, s, emailzeile()};
}

namespace {

// Comment lines that show the user how entries of a block kind are written. Kinds without a case
// get an empty list, which makes blockskelett leave out both the explanation and the "*" line that
// would follow it.
QStringList erklaerung(Dateiblock block)
{
    switch (block) {
    case BlockMonatlich:
        return {
            QStringLiteral("* Der Tag im Monat ist zweistellig mit führendem \"+\" bzw \"-\""),
            QStringLiteral("* vorzugeben, wobei ein \"-\" für x-letzter Tag im Monat steht."),
            QStringLiteral("* Z. B. steht \"+15\" für den 15. eines Monats (z. B. 15. April), wobei"),
            QStringLiteral("* \"-02\" für den vorletzten Tag im Monat (z. B. 29. April) steht."),
        };
    case BlockJaehrlich:
        return {
            QStringLiteral("* Soll ein Vetlon am letzten Tag im Februar (also 28.02 bzw."),
            QStringLiteral("* 29.02) gelegt werden, so ist \"99.02\" als Vetlondatum vorzugeben."),
        };
    case BlockSeitXJahren:
        return {
            QStringLiteral("*   Falls Sie daran erinnert werden wollen, vor wie viel Jahren"),
            QStringLiteral("*   ein Ereignis erstmals auftrat, benutzen Sie bitte folgende"),
            QStringLiteral("*   Funktion:"),
            QStringLiteral("*   Z. B.: 09.09.1999 haben wir unseren |. Hochzeitstag!"),
            QStringLiteral("*   -> Ergibt z. B.: \"Morgen haben wir unseren 1. Hochzeitstag!\""),
            QStringLiteral("*   Der \"|\" trennt den 1. Satzteil (haben wir unseren ) vom 2."),
            QStringLiteral("*   Satzteil (.Hochzeitstag!), wobei direkt nach dem \"|\" die "),
            QStringLiteral("*   Anzahl der Jahre seit dem erstmaligen Eintritt des Ereignis-"),
            QStringLiteral("*   ses ausgegeben wird. "),
        };
    case BlockXWoTag:
        return {
            QStringLiteral("* Ereignisse am X-ten Wochentag im Monat auswerten:"),
            QStringLiteral("* Z. B.: 2.So 05 ist Muttertag. -> am 2-ten Sonntag im Mai ist"),
            QStringLiteral("* Muttertag."),
            QStringLiteral("* Z. B.: 2.Fr 00 ist Kegeln. -> jeden 2-ten Freitag im Monat ist"),
            QStringLiteral("* Kegeln. (Monat=00 bedeutet JEDER Monat im Jahr!)"),
            QStringLiteral("*"),
            QStringLiteral("* Z. B.: 9.Fr 00 erscheint die nächste ORBIS BLATT. -> am letzten"),
            QStringLiteral("* Freitag in jedem Monat erscheint die ORBIS BLATT."),
            QStringLiteral("* \"9\" steht hier für letzter Wochentag im Monat."),
        };
    case BlockAlleXTage:
        return {
            QStringLiteral("* Ereignisse auswerten, die alle x Tage/Wochen wiederkehren."),
            QStringLiteral("* Z. B.: 05.07.2002 021 Treppe wischen."),
            QStringLiteral("* -> Alle 21 Tage (= 3 Wochen) muss ich die Treppe wischen."),
            QStringLiteral("* A C H T U N G : Die Anzahl der Tage ist immer dreistellig vor-"),
            QStringLiteral("* zugeben, z. B.: 009 für 9 Tage. Die Anzahl der Wochen ist manuell"),
            QStringLiteral("* in Tage umzurechnen: Woche mal 7 = Anzahl der Tage."),
        };
    case BlockFerien:
        return {
            QStringLiteral("* Ferienvetlone: Ferienbeginn-Ferienende Ferienname"),
            QStringLiteral("* Z. B.: 17.03.2008-29.03.2008 Osterferien"),
        };
    case BlockTodestage:
        return {
            QStringLiteral("* Todestage auswerten:"),
            QStringLiteral("* Hinter dem Namen kann optional das Alter der verstorbenen"),
            QStringLiteral("* Person (ggf. mit dem Zusatz Jahren/Monaten) mit vorange-"),
            QStringLiteral("* stelltem \" | \" angegeben werden."),
            QStringLiteral("* Z. B. 26.02.2019 Tibor Wessel | 75 Jahren"),
        };
    case BlockAlleXMonate:
        return {
            QStringLiteral("* Ereignisse auswerten, die alle x Monate/Jahre wiederkehren."),
            QStringLiteral("* Z. B.: 22.02.2023 024 muss der PKW zum TÜV."),
            QStringLiteral("* -> Alle 2 Jahre (= 24 Monate) muss der PKW zum TÜV."),
            QStringLiteral("* A C H T U N G : Die Anzahl der Monate ist immer dreistellig"),
            QStringLiteral("* vorzugeben, z. B.: 009 für 9 Monate. Die Anzahl der Jahre ist"),
            QStringLiteral("* manuell in Monate umzurechnen: Jahre mal 12 = Anzahl der"),
            QStringLiteral("* Monate."),
        };
    default:
        return {};
    }
}

} // namespace

QStringList blockskelett(Dateiblock block)
{
    const QString s = QStringLiteral("*");
    // Three bare "*" lines, then a separator of "*" followed by 46 copies of " -", which is 1 + 92
    // = 93 characters.
    QStringList z{s, s, s, s + QStringLiteral(" -").repeated(46)};
    const QStringList e = erklaerung(block);
    // The closing "*" is added only together with an explanation, so a kind without one goes
    // straight from the separator to its header line.
    if (!e.isEmpty())
        z << e << s;
    // The header line comes from the table indexed by the block kind, and the end line must come
    // last because each skeleton is closed by it.
    z << V_ST_Blocksyntax[block] << kEndeZeile;
    return z;
}

// The result is the header followed directly by every skeleton, with no blank lines between
// blocks.
QStringList standarddatei(const QString& version, const QString& jahr)
{
    QStringList z = kopfzeilen(version, jahr);
    for (Dateiblock b : kAlleDateibloecke)
        z << blockskelett(b);
    return z;
}

} // namespace vetlon
