// The evaluation run and its three modes.
#include "evaluation/auswertung.h"
#include "evaluation/ergebnisfreigabe.h"
#include "evaluation/zeilenauszug.h"

#include <algorithm>

namespace vetlon {

namespace {

// A quotation mark, used to set off the quoted excerpt of a file line in a finding.
const QString QM = QStringLiteral("\"");

// The index is drawn uniformly from 0..6, so every tip is chosen with the same chance.
const std::array<QString, 7> kTipps{
    QStringLiteral("- Tipp: Ein Klick auf die Icons mit den weißen Pfeilen in der Symbolleiste zeigt weitere Vetlone an."),
    QStringLiteral("- Tipp: Weitere Vetlone werden z. B. über das Menü Auswertungsdatum aufgerufen."),
    QStringLiteral("- Tipp: Wurden weitere Vetlone angezeigt, führt ein Klick auf das Uhr-Icon der Symbolleiste zurück zu "
                   "den aktuellen Vetlonen."),
    QStringLiteral("- Tipp: Vetlone eines bestimmten Datums werden z. B. über das Menü Auswertungsdatum -> Eingeben... "
                   "aufgerufen."),
    QStringLiteral("- Tipp: Für die Anzeige weiterer Vetlone siehe Menü Hilfe -> Vetlon-Hilfe -> Menüstruktur Vetlon -> "
                   "Menü Auswertungsdatum."),
    QStringLiteral("- Tipp: Die Anzeige dieser Tipps kann im Menü Ansicht über den Menüpunkt Tipps zum Anzeigen weiterer "
                   "Vetlone (de)aktiviert werden."),
    QStringLiteral("- Tipp: Sofern der Kalender eingeblendet ist (Menü Ansicht -> Kalender), kann die Vetlonanzeige durch "
                   "Auswahl eines Tages im Kalender geändert werden."),
};

} // namespace

// Sets the running flag and reads the clock for a run; undoes both on every way out.
struct Laufrahmen {
    Auswertung& a;
    // Once m_lauf.gueltig is set, jetzt(), heute() and jetztMinute() return this single reading
    // instead of asking the clock again.
    explicit Laufrahmen(Auswertung& auswertung) : a(auswertung)
    {
        a.V_BL_Auswertung = true;
        a.laufzeitLesen();
    }
    // This also runs on the early return for an unknown view, so the flag and the frozen clock
    // never outlive the run.
    ~Laufrahmen()
    {
        a.V_BL_Auswertung = false;
        a.m_lauf.gueltig = false;
        a.m_tagestexte.clear();
    }
    // The window is known: one slot of shared day texts per day.
    void fenster(int laenge) { a.m_tagestexte.assign(size_t(laenge) + 1, Auswertung::Tagestexte{}); }
};

void Auswertung::laufzeitLesen()
{
    // All three values come from one reading, so today and the minute of the day always describe
    // the same moment.
    m_lauf.jetzt = m_uhr.jetzt();
    m_lauf.heute = tagAusDatum(m_lauf.jetzt.date());
    m_lauf.minute = minuteDesTages(m_lauf.jetzt);
    m_lauf.gueltig = true;
}

// The kind's table entry is looked up every time, but only the interval kinds use it: for its day
// spacing and for whether their block is displayed.
void Auswertung::blockAuswerten(Dateiblock art)
{
    const Blockart& b = blockart(art);
    switch (art) {
    case BlockGeburtstage: P_Geburtstag(); break;
    case BlockTodestage: P_Todestag(); break;
    case BlockNamenstage: P_Namenstag(); break;
    case BlockWoechentlich: P_Woechentlich(); break;
    case BlockMonatlich: P_Monatlich(); break;
    case BlockJaehrlich: P_Jaehrlich(); break;
    case BlockZweiwoechentlich:
    case BlockVierwoechentlich:
    case BlockSechswoechentlich:
    case BlockAlleXTage: P_AlleXTage(b.abstand, art, optionen.blockanzeige[b.anzeige]); break;
    case BlockEinmalig: P_Einmalig(); break;
    case BlockSeitXJahren: P_Seit_X_Jahren(); break;
    case BlockXWoTag: P_X_Wotag_Monat(); break;
    case BlockAlleXMonate: P_AlleXMonateJahre(); break;
    case BlockFerien: P_BlockEnde(); break;   // the last school-holiday block was read before the walk
    }
}

void Auswertung::P_Auswertung()
{
    Laufrahmen lauf(*this);
    // A display run is any run that is neither a check nor an alarm run; only display runs touch
    // the tabs, the display and the computed days.
    const bool anzeigelauf = !V_BL_Pruefmodus && !V_BL_Alarmmodus;
    const int D = V_IN_Auswertungsdatum;

    const QDate dDatum = datumAusTag(D);
    V_WD_Jahr = dDatum.year();
    V_WD_Monat = dDatum.month();
    V_WD_Tag = dDatum.day();

    if (anzeigelauf) {
        V_WD_Ansicht = ansicht;
        host().P_Reiter(D);
        ergebnisseLeeren(V_RD_Vetlonliste);
        host().anzeigeLeeren(ansicht == AnsichtJahr);
    } else {
        // Check and alarm runs fall through to the day view and get L = 0 below, so their window
        // is the evaluation date alone.
        V_WD_Ansicht = AnsichtTag;
    }

    const int minimum = optionen.kalenderMinimum;
    const int maximum = optionen.kalenderMaximum;
    int S = D;
    int L = 0;
    switch (V_WD_Ansicht) {
    case AnsichtTag:
        S = D;
        // The day view of a display run spans D and the seven following days, 8 slots in all.
        L = anzeigelauf ? 7 : 0;
        break;
    case AnsichtVierWochen:
        S = D;
        // If the calendar maximum lies only 10 days after D, L becomes 10 instead of 27.
        L = D + 27 > maximum ? maximum - D : 27;
        break;
    case AnsichtMonat:
        // On the 15th, S = D − 14 is the first of the month, and a 31-day month gives L = 30.
        S = D - V_WD_Tag + 1;
        L = dDatum.daysInMonth() - 1;
        break;
    case AnsichtLetzteVierWochen:
        S = D - 27;
        L = 27;
        // The window start is moved forward to the calendar minimum, so the window still ends on
        // D.
        if (S < minimum) {
            S = minimum;
            L = D - minimum;
        }
        break;
    case AnsichtJahr:
        S = tagAusJMT(V_WD_Jahr, 1, 1);
        L = dDatum.daysInYear() - 1;
        break;
    default:
        host().P_Timer();
        host().fehlerbox(QStringLiteral("Unbekanntes TabControl Nr. ") + QString::number(V_WD_Ansicht));
        return;
    }
    // A maximum before D would leave L negative; clamping keeps at least the single day S.
    L = std::max(L, 0);
    V_IN_Zeitraumbeginn = S;
    V_IN_Zeitraumlaenge = L;
    lauf.fenster(L);
    // The main window's navigation reads this copy; check and silent runs must not move it.
    if (anzeigelauf)
        anzeigefenster = Fenster{V_WD_Ansicht, S, L};

    const int heuteTag = heute();
    // The alarm list is rebuilt only when the window contains today, since alarms are only raised
    // for today's occurrences.
    if (!V_BL_Pruefmodus && heuteTag >= S && heuteTag <= S + L) {
        V_RD_Alarme.leeren();
        gezeigteAlarme.neuerLauf(heuteTag);
    }

    // Both flag lists hold one entry per day offset 0..L from S.
    V_BL_Ausgabetag.assign(size_t(L) + 1, false);
    V_BL_Ferientag.assign(size_t(L) + 1, false);
    const QDate sDatum = datumAusTag(S);
    V_WD_Jahr = sDatum.year();
    V_WD_Monat = sDatum.month();
    V_WD_Tag = sDatum.day();
    V_WD_Wochentag = sDatum.dayOfWeek();
    V_BL_Folgeausgabe = false;

    const int n = int(V_SL_Vetlondatei.size());

    // School holidays first: only the last block counts, and every block may test them.
    for (int i = n - 1; i >= 0; --i) {
        if (V_SL_Vetlondatei[i].startsWith(QStringLiteral("Ferien:"))) {
            V_IN_aktZeile = i;
            P_Ferien();
            break;
        }
    }

    V_IN_aktZeile = 0;
    while (V_IN_aktZeile < V_SL_Vetlondatei.size()) {
        const QString& zeile = V_SL_Vetlondatei[V_IN_aktZeile];
        if (zeile.isEmpty()) {
            ++V_IN_aktZeile;
            continue;
        }
        const int vorher = V_IN_aktZeile;
        // The uppercased first letter selects the block kind. A "*" line is stepped over on its
        // own, even before the kind lookup.
        const QChar buchstabe = zeile.at(0).toUpper();
        const std::optional<Dateiblock> art = dateiblockVonBuchstabe(buchstabe.unicode());
        if (buchstabe == u'*') {
            ++V_IN_aktZeile;
        } else if (art) {
            blockAuswerten(*art);
        } else {
            V_BL_Folgeausgabe = false;
            P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" befindet sich außerhalb eines gültigen Vetlonblocks."),
                       V_IN_aktZeile, QString(), false);
            ++V_IN_aktZeile;
        }
        // An evaluator that stays on its header would hold the walk forever: pass its block.
        if (V_IN_aktZeile <= vorher) {
            V_IN_aktZeile = vorher;
            P_BlockEnde();
        }
        V_BL_Folgeausgabe = false;
    }

    P_Fehlerkorrektur_speichern();

    if (anzeigelauf) {
        // Putting the current line past the end makes each output below a computed day, with no
        // file line, in P_Anzeige.
        V_IN_aktZeile = int(V_SL_Vetlondatei.size());
        if (optionen.blockanzeige[AnzeigeOstern])
            P_Ostern();
        if (optionen.blockanzeige[AnzeigeAdvent])
            P_Advent();
        if (optionen.blockanzeige[AnzeigeFeiertage])
            P_Feiertage();
        // V_IN_Zeitzone and V_ST_Zeitzone are filled here, before the moon phases and seasons are
        // evaluated.
        P_SetTZ();
        if (optionen.C_MItem_Neumond)
            P_Mondphase(Neumond);
        if (optionen.C_MItem_ZunHalbmond)
            P_Mondphase(ZunHalbmond);
        if (optionen.C_MItem_Vollmond)
            P_Mondphase(Vollmond);
        if (optionen.C_MItem_AbnHalbmond)
            P_Mondphase(AbnHalbmond);
        if (optionen.blockanzeige[AnzeigeJahreszeiten])
            P_Jahreszeiten();

        if (optionen.blockanzeige[AnzeigeBiorhythmus]) {
            // This is set again because the computed days before it may have moved the line index.
            V_IN_aktZeile = int(V_SL_Vetlondatei.size());
            for (int t = S; t <= S + L; ++t) {
                // P_Anzeige derives the day as S + V_IN_Differenz, so this offset selects the
                // biorhythm day.
                V_IN_Differenz = t - S;
                int k = 0, e = 0, g = 0, M = 0;
                if (optionen.V_IN_Geburtsdatum == kKeinGeburtsdatum)
                    V_ST_Vetlontext =
                        QStringLiteral("- Biorhythmus: Bitte geben Sie zunächst ein Geburtsdatum im Menü Extras ein.");
                else if (F_Biorhythmuswerte(t, k, e, g, M))
                    V_ST_Vetlontext = QStringLiteral("- Biorhythmus: k=%1, e=%2, g=%3, M=%4, A=%5")
                                          .arg(k)
                                          .arg(e)
                                          .arg(g)
                                          .arg(M)
                                          .arg(t - optionen.V_IN_Geburtsdatum);
                else
                    V_ST_Vetlontext = QStringLiteral("- Biorhythmus: Ist vor der Geburt nicht existent.");
                P_Anzeige(QString(), true, AnzeigeBiorhythmus);
            }
        }

        if (optionen.C_MItem_Leerzeile) {
            for (int i = 0; i <= L; ++i) {
                if (!V_BL_Ausgabetag[size_t(i)])
                    continue;
                const QDate d = datumAusTag(S + i);
                V_RD_VetlonM r;
                // The key ends in '9' instead of the ' ' of an occurrence, so under ordinal
                // ordering the separator follows that day's entries.
                r.tag = QString::number(d.year() * 10000 + d.month() * 100 + d.day()) + u'9';
                r.zeile = kZeileTagestrenner;
                V_RD_Vetlonliste.append(r);
            }
        }

        // The last index is passed; for an empty list that is -1.
        P_ErgebnisseSortieren(V_RD_Vetlonliste, int(V_RD_Vetlonliste.size()) - 1);
        // After sorting, the separator of the last day ends the list; its empty text marks it, and
        // it is removed.
        if (!V_RD_Vetlonliste.isEmpty() && V_RD_Vetlonliste.last().text.isEmpty())
            V_RD_Vetlonliste.removeLast();

        // The tip lines are appended after sorting, so they always stand at the end; their empty
        // sort key plays no part in it.
        if (optionen.C_MItem_Tipps) {
            V_RD_VetlonM leer;
            leer.zeile = kZeileTipp;
            leer.block = AnzeigeTipps;
            V_RD_Vetlonliste.append(leer);
            V_RD_VetlonM tipp = leer;
            tipp.text = kTipps[size_t(std::uniform_int_distribution<int>(0, 6)(zufall))];
            V_RD_Vetlonliste.append(tipp);
        }

        host().P_Vetlonausgabe(V_RD_Vetlonliste);
    }

    // These two calls end check and alarm runs as well; only the unknown-view return above skips
    // them.
    host().anzeigeFokussieren();
    host().vetlonendeSpeichern(uhr().jetzt());
}

} // namespace vetlon
