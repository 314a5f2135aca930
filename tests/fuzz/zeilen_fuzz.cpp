// An appointment line as arbitrary bytes, in a block chosen by the first byte: when the line
// reader takes it without a finding and the engine's check run passes it, the line composer
// gives the same line back from the values read. Where the check lets a spelling through that
// the composer writes otherwise (a lower-case field, a character the evaluation skips), the
// composed line must mean the same: the engine shows the same year for both, and reading and
// composing it again changes nothing.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "editing/zeilenleser.h"
#include "evaluation/standarddatei.h"
#include "evaluation/tabellen.h"
#include "platform/textdatei.h"
#include "pruefhost.h"

using namespace vetlon;

namespace {

// Every option field "~...~" has a blank (or the line's start or end) on either side; a
// leading "~" of a deactivated line does not count.
bool felderZwischenLeerzeichen(const QString& zeile)
{
    const QString z = zeile.startsWith(u'~') ? zeile.mid(1) : zeile;
    bool offen = false;
    for (qsizetype i = 0; i < z.size(); ++i) {
        if (z.at(i) != u'~')
            continue;
        if (!offen && i > 0 && z.at(i - 1) != u' ')
            return false;
        if (offen && i + 1 < z.size() && z.at(i + 1) != u' ')
            return false;
        offen = !offen;
    }
    return !offen;
}

// The values of the entry dialog, every one of them.
auto werte(const Eintragswerte& w)
{
    return std::tie(w.block, w.datum, w.jahrUnbekannt, w.letzterFebruar, w.wochentag, w.xterTag, w.vomMonatsende,
                    w.xterWoTag, w.monat, w.tage2, w.nach, w.tage, w.zweiteEinheit, w.ferienende, w.text1, w.text2,
                    w.ferien, w.zeitraum, w.beginn, w.ende, w.alarm, w.alarmzeit, w.farbe, w.ausnahmetage,
                    w.deaktiviert);
}

// `lang` is `kurz` with at most `hoechstens` characters put in at one place.
bool eingeschoben(QStringView kurz, QStringView lang, qsizetype hoechstens)
{
    const qsizetype mehr = lang.size() - kurz.size();
    if (mehr < 0 || mehr > hoechstens)
        return false;
    qsizetype vorn = 0;
    while (vorn < kurz.size() && kurz[vorn] == lang[vorn])
        ++vorn;
    return kurz.mid(vorn) == lang.mid(vorn + mehr);
}

// Both lines show the same. The display shows the 999 characters from the text's column,
// option fields included: of a longer line it shows as much more of the text (before an age
// or the like that follows it) as the other line spends fewer characters on its fields.
bool gleicheAnzeige(const QList<Anzeigezeile>& a, const QList<Anzeigezeile>& b, qsizetype verschoben)
{
    if (verschoben == 0 || a.size() != b.size())
        return a == b;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& x = a[i].text;
        const QString& y = b[i].text;
        if (a[i].kopf != b[i].kopf || !(eingeschoben(x, y, verschoben) || eingeschoben(y, x, verschoben)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "zeilen_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size < 1)
        return 0;

    const Dateiblock block = kAlleDateibloecke[data[0] % kAlleDateibloecke.size()];
    const QString zeile = textZeilen(QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1))).value(0);
    const QDate heute(2024, 3, 15);
    const QTime jetzt(10, 0);

    Eintragswerte start;
    start.datum = heute;
    start.alarmzeit = jetzt;
    start.beginn = start.ende = start.ferienende = heute;
    bool befund = false;
    const Eintragswerte w = zeileLesen(zeile, block, start, heute, [&](const Befund&) { befund = true; });
    if (befund)
        return 0;

    QStringList datei = standarddatei(QStringLiteral("19.00"), QStringLiteral("2022"));
    const int an = int(datei.indexOf(V_ST_Blocksyntax[block])) + 1;
    datei.insert(an, zeile);
    if (!pruefungBestanden(datei))
        return 0;

    // A line without a description passes the check, and the entry dialog asks for one before
    // it writes anything: no line to compare.
    if (w.text1.isEmpty() && (block != BlockSeitXJahren || w.text2.isEmpty()))
        return 0;

    // A description that itself begins like an option field ("~14~ ...") cannot be told apart
    // from one once a field before it is left out as the default (colour "~00~").
    if (w.text1.startsWith(u'~'))
        return 0;

    QString ablehnung;
    const std::optional<QString> gebaut = zeileBauen(w, heute, jetzt, [&](const Befund& b) {
        if (b.art != Befund::Art::Frage)
            ablehnung = b.text;
        return true;
    });
    auto fehler = [&](const char* was, const QString& zweite) {
        std::fprintf(stderr, "%s, Block %d\n  gelesen: %s\n  gebaut:  %s\n  Ablehnung: %s\n", was, blocknummer(block),
                     qPrintable(zeile), qPrintable(zweite), qPrintable(ablehnung));
        std::abort();
    };
    // The check passes deactivated lines unread; the entry dialog then refuses what is wrong
    // in them (a holiday ending before it begins) with its message, and nothing is written.
    if (!gebaut && w.deaktiviert)
        return 0;
    // A first text that begins with "|" (column 11 held no blank) reads as the separator of
    // "Seit x Jahren" or of a death day's age once it stands behind the date's blank: the entry
    // dialog refuses it with its message.
    if (!gebaut && (block == BlockSeitXJahren || block == BlockTodestage) && w.text1.startsWith(u'|') && !ablehnung.isEmpty())
        return 0;
    if (!gebaut)
        fehler("Zeile nicht wieder gebaut", QStringLiteral("(keine Zeile)"));
    if (*gebaut == zeile)
        return 0;

    // An empty age after " | " is written without the separator; the display then leaves out
    // the empty "im Alter von" that the line gave.
    if (block == BlockTodestage && w.text2.isEmpty())
        return 0;

    // A line whose option fields do not stand between blanks passes the check (it looks at the
    // last field only), and the evaluation skips a character where the blank should be; the
    // composer writes the blanks. Such lines keep their text but need not show the same.
    if (!felderZwischenLeerzeichen(zeile))
        return 0;

    QStringList neu = datei;
    neu[an] = *gebaut;
    const qsizetype verschoben = zeile.size() > 999 ? std::abs(zeile.size() - gebaut->size()) : 0;
    if (!gleicheAnzeige(jahresanzeige(datei), jahresanzeige(neu), verschoben))
        fehler("andere Bedeutung", *gebaut);
    // The line in the composer's spelling reads back as the same values, however long its text
    // (the display shows no more than its start).
    bool befund2 = false;
    const Eintragswerte w2 = zeileLesen(*gebaut, block, start, heute, [&](const Befund&) { befund2 = true; });
    if (befund2 || werte(w2) != werte(w))
        fehler("andere Werte", *gebaut);
    const std::optional<QString> nochmal = zeileBauen(w2, heute, jetzt, [](const Befund&) { return true; });
    if (nochmal != gebaut)
        fehler("zweiter Durchgang anders", nochmal.value_or(QStringLiteral("(keine Zeile)")));
    return 0;
}
