/*
 * Reads school-holiday files and puts their entries into the appointment lines. Each line's type
 * is judged by its first character. The state names are listed, and a chosen state's entries are
 * collected from the lines directly after it and checked as date ranges. The last holiday block is
 * located and the new entries are inserted below its header, with duplicates skipped. The
 * remaining functions give the messages of an import through Meldungen, including loading errors,
 * invalid entries, the duplicate question and deletion of the file.
 */
#include "evaluation/ferdatei.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "evaluation/tabellen.h"
#include "evaluation/zeilenauszug.h"
#include "platform/meldungen.h"
#include "platform/textdatei.h"

namespace vetlon {

bool istLandeszeile(const QString& zeile)
{
    if (zeile.isEmpty())
        return false;
    const QChar c = zeile.at(0);
    // Only ASCII letters and the six umlauts count; a line starting with "ß" or "É" is not a
    // state.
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
    // Only the first line is tested for "/".
    if (!zeilen.isEmpty() && zeilen.first().contains(u'/'))
        return QStringLiteral("Ferien für das Schuljahr ") + zeilenauszug(zeilen.first()) + QStringLiteral(" importieren");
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
    eintraege.clear();
    // No state to choose from (a file without state lines): nothing to import, and no empty
    // line may pass for the state.
    if (land.isEmpty())
        return true;
    // The match is exact and the first hit wins, so only the first line equal to the state name is
    // used.
    const int i = zeilen.indexOf(land);
    if (i < 0)
        return false;
    // Entries run up to the first line not starting with a digit; an empty line also ends them.
    for (int k = i + 1; k < zeilen.size() && istFerieneintrag(zeilen.at(k)); ++k)
        eintraege << zeilen.at(k);
    return true;
}

namespace {
QDate ferientag(const QString& feld)
{
    // Exactly ten characters are required, unlike the appointment date fields, which allow text
    // after the date.
    if (feld.size() != 10 || feld.at(2) != u'.' || feld.at(5) != u'.')
        return {};
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (feld.at(i) < u'0' || feld.at(i) > u'9')
            return {};
    const QDate d(feld.mid(6, 4).toInt(), feld.mid(3, 2).toInt(), feld.left(2).toInt());
    // Only years from 1753 to 9998 are accepted.
    return d.isValid() && d.year() >= 1753 && d.year() <= 9998 ? d : QDate();
}
} // namespace

bool ferieneintragGueltig(const QString& eintrag)
{
    // Exactly 21 characters, or a blank at position 21. For "01.08.2024-10.09.2024 Sommerferien",
    // the two dates are read from 0-9 and 11-20.
    if (eintrag.size() < 21 || eintrag.at(10) != u'-' || (eintrag.size() > 21 && eintrag.at(21) != u' '))
        return false;
    const QDate beginn = ferientag(eintrag.left(10));
    const QDate ende = ferientag(eintrag.mid(11, 10));
    // Equal dates are accepted, for a holiday of one day.
    return beginn.isValid() && ende.isValid() && beginn <= ende;
}

int ferienblockKopf(const QStringList& zeilen, int ab)
{
    const QString& vorlage = V_ST_Blocksyntax[BlockFerien];
    // The header is recognised by the template up to and including its first ":".
    const QString anfang = vorlage.left(vorlage.indexOf(u':') + 1);
    // The search runs from the end, so the last header at or after `ab` wins; a negative `ab` is
    // treated as 0.
    for (int i = int(zeilen.size()) - 1; i >= qMax(0, ab); --i)
        if (zeilen.at(i).startsWith(anfang))
            return i;
    return -1;
}

int ferienEinfuegen(QStringList& zeilen, int kopf, const QStringList& eintraege, bool mitLand,
                    const QString& land, const std::function<bool(const QString& eintrag)>& duplikat)
{
    // An invalid header index changes nothing and inserts nothing.
    if (kopf < 0 || kopf >= zeilen.size())
        return 0;
    // The block's lines and those taken so far, looked up in a set and inserted in one step:
    // a school-holiday file of tens of thousands of entries must not cost their square.
    QSet<QString> vorhanden;
    // The block runs until the next line beginning with "@", or to the end of the lines.
    for (int i = kopf + 1; i < zeilen.size() && !zeilen.at(i).startsWith(u'@'); ++i)
        vorhanden.insert(zeilen.at(i));
    QStringList neu;
    int gefragt = 0;
    // Each entry is taken by value because the state is appended to the copy.
    for (QString eintrag : eintraege) {
        if (mitLand)
            eintrag += QStringLiteral(" in ") + land;
        if (vorhanden.contains(eintrag)) {
            // Only the first duplicate prompts the question. A "no" stops the loop, but the
            // entries collected before it are still inserted.
            if (gefragt++ == 0 && !duplikat(eintrag))
                break;
            continue;
        }
        // New entries join the set, so an entry repeated within the file is also skipped as a
        // duplicate.
        vorhanden.insert(eintrag);
        neu << eintrag;
    }
    if (neu.isEmpty())
        return 0;
    QStringList ergebnis;
    ergebnis.reserve(zeilen.size() + neu.size());
    // New lines go directly below the header, in their file order, ahead of the block's existing
    // lines.
    ergebnis << zeilen.mid(0, kopf + 1) << neu << zeilen.mid(kopf + 1);
    zeilen = std::move(ergebnis);
    return int(neu.size());
}

QString feriendateiZitiert(const QString& pfad)
{
    // QFileInfo::fileName drops the folder part of the path.
    return QStringLiteral("\"") + QFileInfo(pfad).fileName() + QStringLiteral("\"");
}

void feriendateiLadefehler(Meldungen& meldungen, const QString& pfad, const QString& grund)
{
    meldungen.melden(Boxart::Fehler, QStringLiteral("Die Feriendatei ") + feriendateiZitiert(pfad)
                                         + QStringLiteral(" konnte nicht geladen werden.\rDie "
                                                          "Fehlermeldung lautet: ")
                                         + grund + QStringLiteral("."));
}

bool feriendateiBrauchbar(Meldungen& meldungen, const QString& pfad, const Leseergebnis& gelesen)
{
    if (!gelesen.ok)
        feriendateiLadefehler(meldungen, pfad, gelesen.fehler);
    else if (gelesen.zeilen.isEmpty())
        feriendateiLadefehler(meldungen, pfad, QStringLiteral("Die Datei ist leer"));
    else
        return true;
    return false;
}

bool nurGueltigeFerieneintraege(Meldungen& meldungen, const QString& pfad, QStringList& eintraege)
{
    QStringList fehlerhaft;
    for (const QString& e : eintraege)
        if (!ferieneintragGueltig(e))
            fehlerhaft << e;
    if (fehlerhaft.isEmpty())
        return true;
    // fehlerhaft holds every invalid entry, repeats included, so one removeOne per item removes
    // each occurrence.
    for (const QString& e : fehlerhaft)
        eintraege.removeOne(e);
    // At most ten invalid entries are named; a final "..." line shows that there are more.
    constexpr int kGezeigt = 10;
    QStringList gezeigt;
    for (const QString& e : fehlerhaft.mid(0, kGezeigt))
        gezeigt << zeilenauszug(e);
    QString liste = gezeigt.join(u'\r');
    if (fehlerhaft.size() > kGezeigt)
        liste += QStringLiteral("\r...");
    const QString text = QStringLiteral("Die folgenden Ferienvetlone der Feriendatei ") + feriendateiZitiert(pfad)
                         + QStringLiteral(" haben kein gültiges Datum oder enden vor ihrem Beginn und werden daher "
                                          "nicht eingelesen:\r\r")
                         + liste;
    // When nothing valid is left, only an error is shown and the import ends. Otherwise the user
    // decides with Yes or No.
    if (eintraege.isEmpty()) {
        meldungen.melden(Boxart::Fehler, text);
        return false;
    }
    return meldungen.melden(Boxart::Bestaetigung,
                            text + QStringLiteral("\r\rSollen die übrigen Ferienvetlone eingelesen werden?"),
                            Knoepfe::JaNein)
           == IDYES;
}

bool ferienDuplikatFragen(Meldungen& meldungen, const QString& eintrag)
{
    return meldungen.melden(Boxart::Bestaetigung,
                            QStringLiteral("Der nachfolgende Ferienvetlon ist bereits vorhanden und wird daher "
                                           "ignoriert!\r\r")
                                + zeilenauszug(eintrag)
                                + QStringLiteral("\r\rSollen die übrigen Ferienvetlone noch eingelesen/importiert "
                                                 "werden?\r\rHinweis:\rBeim weiteren Import werden bereits "
                                                 "vorhandene Ferienvetlone ebenfalls ignoriert."),
                            Knoepfe::JaNein)
        == IDYES;
}

void feriendateiLoeschen(Meldungen& meldungen, const QString& pfad)
{
    QFile datei(pfad);
    // When the deletion fails, QFile::errorString supplies the system's reason for the message.
    if (datei.remove()) {
        meldungen.melden(Boxart::Information, QStringLiteral("Die Feriendatei ") + feriendateiZitiert(pfad)
                                                  + QStringLiteral(" wurde erfolgreich gelöscht."));
        return;
    }
    meldungen.melden(Boxart::Fehler, QStringLiteral("Die Feriendatei ") + feriendateiZitiert(pfad)
                                         + QStringLiteral(" konnte nicht gelöscht werden.")
                                         + QStringLiteral("\rDie Fehlermeldung lautet: ")
                                         + datei.errorString() + QStringLiteral("."));
}

} // namespace vetlon
