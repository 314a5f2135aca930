/*
 * Turns box kinds into captions and button sets into the numeric answers of their buttons, in
 * order. From those answers it derives what a box returns when nobody clicks. escAntwort and
 * antwortOhneKlick both rely on knopfantworten's order, so changing a set's order changes which
 * answer an index or a default selects.
 */
#include "platform/meldungen.h"

#include <QCoreApplication>
#include <QVariant>

namespace vetlon {

QString boxTitel(Boxart art)
{
    switch (art) {
    case Boxart::Warnung: return QStringLiteral("Warnung");
    case Boxart::Fehler: return QStringLiteral("Fehler");
    case Boxart::Information: return QStringLiteral("Informationen");
    case Boxart::Bestaetigung: return QStringLiteral("Bestätigen");
    case Boxart::Schlicht: {
        // The program's title, as the program sets it at start.
        const QVariant titel = QCoreApplication::instance()
                                   ? QCoreApplication::instance()->property("anwendungstitel")
                                   : QVariant();
        // The "anwendungstitel" property wins only when the program has set it; otherwise the
        // application name is used.
        return titel.isValid() ? titel.toString() : QCoreApplication::applicationName();
    }
    }
    return {};
}

QString boxTitel(const Box& box) { return box.titel.isEmpty() ? boxTitel(box.art) : box.titel; }

QList<int> knopfantworten(Knoepfe k)
{
    switch (k) {
    case Knoepfe::Ok: return {IDOK};
    case Knoepfe::OkAbbrechen: return {IDOK, IDCANCEL};
    case Knoepfe::JaNein: return {IDYES, IDNO};
    case Knoepfe::JaNeinAbbrechen: return {IDYES, IDNO, IDCANCEL};
    case Knoepfe::AbbrechenWiederholenIgnorieren: return {IDABORT, IDRETRY, IDIGNORE};
    case Knoepfe::JaNeinOk: return {IDYES, IDNO, IDOK};
    case Knoepfe::OkAbbrechenAlle: return {IDOK, IDCANCEL, IDALLE};
    }
    // Reached only for a value outside the enum, which then gets a plain OK.
    return {IDOK};
}

int escAntwort(Knoepfe k)
{
    const QList<int> a = knopfantworten(k);
    // The order decides ties: JaNeinAbbrechen {6, 7, 2} gives Cancel (2), JaNeinOk {6, 7, 1} gives
    // No (7), and Ok {1} falls through to OK.
    for (const int vorrang : {IDCANCEL, IDABORT, IDNO})
        if (a.contains(vorrang))
            return vorrang;
    return a.front();
}

int antwortOhneKlick(const Box& box)
{
    const QList<int> a = knopfantworten(box.knoepfe);
    // The default counts only for a self-closing box with an index inside the set. For example,
    // standardknopf 5 with OkAbbrechen falls back to Cancel.
    if (box.schliessenNachMs > 0 && box.standardknopf >= 0 && box.standardknopf < a.size())
        return a[box.standardknopf];
    return escAntwort(box.knoepfe);
}

} // namespace vetlon
