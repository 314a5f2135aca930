/*
 * Reads and applies school-holiday files. Each line is sorted by its first character; the states
 * are listed, and the entries that follow a chosen state's line are gathered. The holiday block's
 * header is then found among a document's lines, and the entries are inserted below it. Load
 * errors, duplicates and deletions are reported through Meldungen. A caller takes ferienLaender
 * for the choice, then ferienEintraege for the chosen state, then ferienblockKopf and
 * ferienEinfuegen, which can use ferienDuplikatFragen as its duplicate callback.
 */
#include "editing/ferdatei.h"

#include <QFile>
#include <QFileInfo>

#include "evaluation/tabellen.h"
#include "platform/meldungen.h"

namespace vetlon {

namespace {
// Index of the holiday block's template in V_ST_Blocksyntax, read by ferienblockKopf.
constexpr int kFerienblock = 11;
}

// Only the first character counts: an ASCII letter or one of the six umlauts. An empty line is
// never a state line.
bool istLandeszeile(const QString& zeile)
{
    if (zeile.isEmpty())
        return false;
    const QChar c = zeile.at(0);
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return true;
    return QStringView(u"ÄÖÜäöü").contains(c);
}

bool istFerieneintrag(const QString& zeile)
{
    return !zeile.isEmpty() && zeile.at(0) >= u'0' && zeile.at(0) <= u'9';
}

QString ferienTitel(const QStringList& zeilen)
{
    // Only the very first line is looked at; if it has no "/", the plain title is used even when a
    // later line has one.
    if (!zeilen.isEmpty() && zeilen.first().contains(u'/'))
        return QStringLiteral("Ferien für das Schuljahr ") + zeilen.first() + QStringLiteral(" importieren");
    return QStringLiteral("Ferien importieren");
}

QStringList ferienLaender(const QStringList& zeilen)
{
    QStringList laender;
    for (const QString& z : zeilen)
        if (istLandeszeile(z))
            laender << z;
    return laender;
}

bool ferienEintraege(const QStringList& zeilen, const QString& land, QStringList& eintraege)
{
    // The list is cleared first, so it is empty on a false return. The entries are the lines right
    // after the state line, for as long as each starts with a digit. A state followed directly by
    // another state gives true with no entries.
    eintraege.clear();
    const int i = zeilen.indexOf(land);
    if (i < 0)
        return false;
    for (int k = i + 1; k < zeilen.size() && istFerieneintrag(zeilen.at(k)); ++k)
        eintraege << zeilen.at(k);
    return true;
}

int ferienblockKopf(const QStringList& zeilen, int ab)
{
    const QString& vorlage = V_ST_Blocksyntax[kFerienblock];
    // The header is recognised by the template up to and including its first ":".
    const QString anfang = vorlage.left(vorlage.indexOf(u':') + 1);
    // The loop walks from the last line down to `ab`, with a negative `ab` counted as 0. Of
    // several headers, the last one at or after `ab` is returned.
    for (int i = int(zeilen.size()) - 1; i >= qMax(0, ab); --i)
        if (zeilen.at(i).startsWith(anfang))
            return i;
    return -1;
}

int ferienEinfuegen(QStringList& zeilen, int kopf, const QStringList& eintraege, bool mitLand,
                    const QString& land, const std::function<bool(const QString& eintrag)>& duplikat)
{
    if (kopf < 0 || kopf >= zeilen.size())
        return 0;
    int gefragt = 0;
    int eingefuegt = 0;
    for (QString eintrag : eintraege) {
        if (mitLand)
            eintrag += QStringLiteral(" in ") + land;
        bool vorhanden = false;
        // The block ends at the first line starting with "@". Entries inserted earlier in this
        // call lie inside this range, so an entry repeated within `eintraege` also counts as a
        // duplicate.
        for (int i = kopf + 1; i < zeilen.size() && !zeilen.at(i).startsWith(u'@'); ++i)
            if (zeilen.at(i) == eintrag) {
                vorhanden = true;
                break;
            }
        if (vorhanden) {
            // Only the first duplicate calls `duplikat`. A false answer stops the loop and keeps
            // the entries inserted so far; later duplicates are skipped silently.
            if (gefragt++ == 0 && !duplikat(eintrag))
                break;
            continue;
        }
        zeilen.insert(kopf + 1 + eingefuegt, eintrag);
        ++eingefuegt;
    }
    return eingefuegt;
}

QString feriendateiZitiert(const QString& pfad)
{
    // Only the file name is quoted, without its directory.
    return QStringLiteral("\"") + QFileInfo(pfad).fileName() + QStringLiteral("\"");
}

void feriendateiLadefehler(Meldungen& meldungen, const QString& pfad, const QString& grund)
{
    meldungen.melden(Ton::Warnung, {Boxart::Fehler, QStringLiteral("Die Feriendatei ") + feriendateiZitiert(pfad)
                                                        + QStringLiteral(" konnte nicht geladen werden.\rDie "
                                                                         "Fehlermeldung lautet: ")
                                                        + grund + QStringLiteral(".")});
}

bool ferienDuplikatFragen(Meldungen& meldungen, const QString& eintrag)
{
    // True only when the answer is Yes.
    return meldungen.melden(Ton::Warnung,
                            {Boxart::Bestaetigung,
                             QStringLiteral("Der nachfolgende Ferienvetlon ist bereits vorhanden und wird daher "
                                            "ignoriert!\r\r")
                                 + eintrag
                                 + QStringLiteral("\r\rSollen die übrigen Ferienvetlone noch eingelesen/importiert "
                                                  "werden?\r\rHinweis:\rBeim weiteren Import werden bereits "
                                                  "vorhandene Ferienvetlone ebenfalls ignoriert."),
                             Knoepfe::JaNein})
        == IDYES;
}

void feriendateiLoeschen(Meldungen& meldungen, const QString& pfad)
{
    QFile datei(pfad);
    if (datei.remove()) {
        meldungen.melden(Ton::Warnung, {Boxart::Information, QStringLiteral("Die Feriendatei ")
                                                                 + feriendateiZitiert(pfad)
                                                                 + QStringLiteral(" wurde erfolgreich gelöscht.")});
        return;
    }
    meldungen.melden(Ton::Warnung, {Boxart::Fehler, QStringLiteral("Die Feriendatei ") + feriendateiZitiert(pfad)
                                                        + QStringLiteral(" konnte nicht gelöscht werden.")
                                                        + QStringLiteral("\rDie Fehlermeldung lautet: ")
                                                        + datei.errorString() + QStringLiteral(".")});
}

} // namespace vetlon
