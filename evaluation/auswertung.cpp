// The evaluation run and its three modes.
#include "evaluation/auswertung.h"
#include "evaluation/zeilenauszug.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vetlon {

namespace {

const QString QM = QStringLiteral("\"");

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

// Ordinal comparison of tag + text by UTF-16 code units, without building the joined string.
int schluesselVergleich(const V_RD_VetlonM& a, const V_RD_VetlonM& b)
{
    // Tags of equal length decide on their own unless they are equal; all tags of a run have
    // the same length, so the general path below is the exception.
    if (a.tag.size() == b.tag.size()) {
        const int t = QStringView(a.tag).compare(QStringView(b.tag));
        return t != 0 ? t : QStringView(a.text).compare(QStringView(b.text));
    }
    const V_RD_VetlonM& kurz = a.tag.size() < b.tag.size() ? a : b;
    const V_RD_VetlonM& lang = a.tag.size() < b.tag.size() ? b : a;
    const int vorzeichen = &kurz == &a ? 1 : -1;
    const qsizetype k = kurz.tag.size();
    // The longer tag against the shorter tag followed by the head of its text.
    int c = QStringView(kurz.tag).compare(QStringView(lang.tag).left(k));
    if (c == 0)
        c = QStringView(kurz.text).left(lang.tag.size() - k).compare(QStringView(lang.tag).mid(k));
    if (c == 0) {
        const QStringView restKurz = QStringView(kurz.text).mid(std::min(kurz.text.size(), lang.tag.size() - k));
        c = restKurz.compare(QStringView(lang.text));
    }
    return c < 0 ? -vorzeichen : (c > 0 ? vorzeichen : 0);
}

} // namespace

// Sets the running flag and reads the clock for a run; undoes both on every way out.
struct Laufrahmen {
    Auswertung& a;
    explicit Laufrahmen(Auswertung& auswertung) : a(auswertung)
    {
        a.V_BL_Auswertung = true;
        a.laufzeitLesen();
    }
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
    m_lauf.jetzt = m_uhr.jetzt();
    m_lauf.heute = tagAusDatum(m_lauf.jetzt.date());
    m_lauf.minute = m_lauf.jetzt.time().hour() * 60 + m_lauf.jetzt.time().minute();
    m_lauf.gueltig = true;
}

void Auswertung::P_ErgebnisseSortieren(QVector<V_RD_VetlonM>& liste, int hi)
{
    if (hi >= 0)
        P_Quicksort(liste, 0, hi);
}

namespace {

// Hoare partitioning around the middle element, taken once per call. The smaller part
// recurses and the larger one loops, so the depth stays logarithmic; the order that results is
// that of the plain recursive form, since the two parts are disjoint.
template <typename T, typename Vergleich>
void hoare(std::vector<T>& v, int lo, int hi, const Vergleich& vergleich)
{
    while (lo < hi) {
        const T pivot = v[size_t((lo + hi) / 2)];
        int i = lo, j = hi;
        do {
            while (vergleich(v[size_t(i)], pivot) < 0)
                ++i;
            while (vergleich(v[size_t(j)], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(v[size_t(i)], v[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            if (lo < j)
                hoare(v, lo, j, vergleich);
            lo = i;
        } else {
            if (i < hi)
                hoare(v, i, hi, vergleich);
            hi = j;
        }
    }
}

// A tag of the usual form YYYYMMDD followed by a blank or "9" as one number with the same
// order; -1 for any other tag.
qint64 tagwert(const QString& tag)
{
    if (tag.size() != 9)
        return -1;
    qint64 w = 0;
    for (int k = 0; k < 8; ++k) {
        const char16_t c = tag.at(k).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        w = w * 10 + (c - u'0');
    }
    const char16_t letztes = tag.at(8).unicode();
    if (letztes != u' ' && letztes != u'9')
        return -1;
    return w * 2 + (letztes == u'9' ? 1 : 0);
}

// One record while the ranks are found: its tag, and its text read from where the day's texts differ.
struct Eintrag {
    const QString* text;
    quint64 kopf;   // the four code units of the text after `gleich`, zero-padded
    qint32 tag;
    qint32 index;
    qint32 gleich;  // length of the head that every text with this tag shares
};

// Four UTF-16 code units from `von`, the first in the highest bits, zero past the end. Two heads
// that differ order their texts as the full ordinal comparison would; equal heads decide nothing.
quint64 kopfwert(const QString& text, qsizetype von)
{
    quint64 k = 0;
    for (qsizetype i = von; i < von + 4; ++i)
        k = (k << 16) | (i < text.size() ? text.at(i).unicode() : 0u);
    return k;
}

// How many code units from `von` on the two texts share, up to `bis`. Every text of a day runs
// through the whole shared head, and equal texts through all of it: four units are compared at once.
qsizetype gemeinsamerAnfang(const QString& a, const QString& b, qsizetype bis, qsizetype von = 0)
{
    const QChar* x = a.constData() + von;
    const QChar* y = b.constData() + von;
    const qsizetype hoechstens = bis - von;
    qsizetype n = 0;
    for (; n + 4 <= hoechstens; n += 4) {
        quint64 p = 0, q = 0;
        std::memcpy(&p, x + n, sizeof p);
        std::memcpy(&q, y + n, sizeof q);
        if (p != q)
            break;
    }
    while (n < hoechstens && x[n] == y[n])
        ++n;
    return n;
}

// The ordinal order of two texts from `von` on, by UTF-16 code units, a proper prefix first; as
// QStringView::compare gives it, without a library call for each of the many equal texts of a day.
int restVergleich(const QString& a, const QString& b, qsizetype von)
{
    const qsizetype n = std::min(a.size(), b.size());
    const qsizetype i = von + gemeinsamerAnfang(a, b, n, von);
    if (i < n)
        return a.at(i).unicode() < b.at(i).unicode() ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The order of tag and text, for records of usual tags.
int eintragVergleich(const Eintrag& a, const Eintrag& b)
{
    if (a.tag != b.tag)
        return a.tag < b.tag ? -1 : 1;
    if (a.kopf != b.kopf)
        return a.kopf < b.kopf ? -1 : 1;
    return restVergleich(*a.text, *b.text, a.gleich);
}

// What the partitioning compares: the rank of the record's key among all keys of the list, equal
// keys equal ranks. It decides every comparison as the key would, so the partitioning moves the
// records exactly as it would on the keys, at the price of comparing two numbers.
struct Rang {
    quint32 rang;
    qint32 index;
};

// Tags of a year view span a few thousand values: a table with one slot per value groups the
// records by tag, in tag order. False when the tags are spread too wide for that.
bool tagtabelleBauen(const std::vector<qint32>& tage, qint32& kleinster, std::vector<qint32>& anfang)
{
    const auto [min, max] = std::minmax_element(tage.begin(), tage.end());
    const qint64 spanne = qint64(*max) - *min + 1;
    if (spanne > qint64(tage.size()) * 4 + 65536)
        return false;
    kleinster = *min;
    anfang.assign(size_t(spanne) + 1, 0);
    for (const qint32 t : tage)
        ++anfang[size_t(t - kleinster) + 1];
    for (size_t k = 1; k < anfang.size(); ++k)
        anfang[k] += anfang[k - 1];
    return true;
}

// The records lo.. in the order of their tags, each with its text and position.
std::vector<Eintrag> nachTagen(QVector<V_RD_VetlonM>& liste, int lo, const std::vector<qint32>& tage)
{
    std::vector<Eintrag> geordnet(tage.size());
    qint32 kleinster = 0;
    std::vector<qint32> naechster;
    if (tagtabelleBauen(tage, kleinster, naechster)) {
        for (size_t k = 0; k < tage.size(); ++k)
            geordnet[size_t(naechster[size_t(tage[k] - kleinster)]++)] =
                Eintrag{&liste[lo + qsizetype(k)].text, 0, tage[k], qint32(k), 0};
    } else {
        for (size_t k = 0; k < tage.size(); ++k)
            geordnet[k] = Eintrag{&liste[lo + qsizetype(k)].text, 0, tage[k], qint32(k), 0};
        std::sort(geordnet.begin(), geordnet.end(), [](const Eintrag& a, const Eintrag& b) { return a.tag < b.tag; });
    }
    return geordnet;
}

// The ranks of the records lo..: grouped by tag, each group sorted by its texts from where they
// begin to differ (the date words of the day are shared), equal keys counted once.
std::vector<Rang> raengeBerechnen(QVector<V_RD_VetlonM>& liste, int lo, const std::vector<qint32>& tage)
{
    std::vector<Eintrag> geordnet = nachTagen(liste, lo, tage);
    for (size_t von = 0; von < geordnet.size();) {
        size_t bis = von + 1;
        qsizetype gleich = geordnet[von].text->size();
        while (bis < geordnet.size() && geordnet[bis].tag == geordnet[von].tag) {
            gleich = gemeinsamerAnfang(*geordnet[von].text, *geordnet[bis].text, std::min(gleich, geordnet[bis].text->size()));
            ++bis;
        }
        for (size_t k = von; k < bis; ++k) {
            geordnet[k].gleich = qint32(gleich);
            geordnet[k].kopf = kopfwert(*geordnet[k].text, gleich);
        }
        std::sort(geordnet.begin() + qsizetype(von), geordnet.begin() + qsizetype(bis),
                  [](const Eintrag& a, const Eintrag& b) { return eintragVergleich(a, b) < 0; });
        von = bis;
    }
    std::vector<Rang> r(geordnet.size());
    quint32 rang = 0;
    for (size_t k = 0; k < geordnet.size(); ++k) {
        if (k > 0 && eintragVergleich(geordnet[k - 1], geordnet[k]) != 0)
            ++rang;
        r[size_t(geordnet[k].index)] = Rang{rang, geordnet[k].index};
    }
    return r;
}

// Puts the records lo..hi into the order `quelle` gives (position k takes the record at
// quelle[k] + lo), moving each record once along the cycles of the permutation.
void umordnen(QVector<V_RD_VetlonM>& liste, int lo, std::vector<Rang>& quelle)
{
    V_RD_VetlonM* d = liste.data() + lo;
    for (size_t start = 0; start < quelle.size(); ++start) {
        if (quelle[start].index < 0 || size_t(quelle[start].index) == start)
            continue;
        V_RD_VetlonM halter = std::move(d[start]);
        size_t k = start;
        while (size_t(quelle[k].index) != start) {
            const size_t von = size_t(quelle[k].index);
            d[k] = std::move(d[von]);
            quelle[k].index = -1;
            k = von;
        }
        d[k] = std::move(halter);
        quelle[k].index = -1;
    }
}

} // namespace

void Auswertung::P_Quicksort(QVector<V_RD_VetlonM>& liste, int lo, int hi)
{
    if (lo < 0 || hi >= liste.size() || lo >= hi)
        return;
    std::vector<qint32> tage(size_t(hi - lo + 1));
    bool einheitlich = true;
    for (int k = lo; k <= hi && einheitlich; ++k) {
        const qint64 t = tagwert(liste[k].tag);
        einheitlich = t >= 0;
        tage[size_t(k - lo)] = qint32(t);
    }
    std::vector<Rang> r;
    if (einheitlich) {
        r = raengeBerechnen(liste, lo, tage);
        tage = {};
        hoare(r, 0, hi - lo, [](const Rang& a, const Rang& b) { return a.rang < b.rang ? -1 : (a.rang > b.rang ? 1 : 0); });
    } else {
        // Records of other tags: the key is tag and text joined, compared in full.
        tage = {};
        r.resize(size_t(hi - lo + 1));
        for (size_t k = 0; k < r.size(); ++k)
            r[k] = Rang{0, qint32(k)};
        hoare(r, 0, hi - lo, [&liste, lo](const Rang& a, const Rang& b) {
            return schluesselVergleich(liste[a.index + lo], liste[b.index + lo]);
        });
    }
    // The records are sorted through this small index, so that each long record moves once.
    umordnen(liste, lo, r);
}

void Auswertung::P_Auswertung()
{
    Laufrahmen lauf(*this);
    const bool anzeigelauf = !V_BL_Pruefmodus && !V_BL_Alarmmodus;
    const int D = V_IN_Auswertungsdatum;

    const QDate dDatum = datumAusTag(D);
    V_WD_Jahr = dDatum.year();
    V_WD_Monat = dDatum.month();
    V_WD_Tag = dDatum.day();

    if (anzeigelauf) {
        V_WD_Ansicht = ansicht;
        host().P_Reiter(D);
        V_RD_Vetlonliste.clear();
        host().anzeigeLeeren(ansicht == 4);
    } else {
        V_WD_Ansicht = 0;
    }

    const int minimum = optionen.kalenderMinimum;
    const int maximum = optionen.kalenderMaximum;
    int S = D;
    int L = 0;
    switch (V_WD_Ansicht) {
    case 0:
        S = D;
        L = anzeigelauf ? 7 : 0;
        break;
    case 1:
        S = D;
        L = D + 27 > maximum ? maximum - D : 27;
        break;
    case 2:
        S = D - V_WD_Tag + 1;
        L = dDatum.daysInMonth() - 1;
        break;
    case 3:
        S = D - 27;
        L = 27;
        if (S < minimum) {
            S = minimum;
            L = D - minimum;
        }
        break;
    case 4:
        S = tagAusJMT(V_WD_Jahr, 1, 1);
        L = dDatum.daysInYear() - 1;
        break;
    default:
        host().P_Timer();
        host().fehlerbox(QStringLiteral("Unbekanntes TabControl Nr. ") + QString::number(V_WD_Ansicht));
        return;
    }
    L = std::max(L, 0);
    V_IN_Zeitraumbeginn = S;
    V_IN_Zeitraumlaenge = L;
    lauf.fenster(L);
    // The main window's navigation reads this copy; check and silent runs must not move it.
    if (anzeigelauf)
        anzeigefenster = Fenster{V_WD_Ansicht, S, L};

    const int heuteTag = heute();
    if (!V_BL_Pruefmodus && heuteTag >= S && heuteTag <= S + L)
        V_RD_Alarme.leeren();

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
        switch (zeile.at(0).toUpper().unicode()) {
        case u'*': ++V_IN_aktZeile; break;
        case u'G': P_Geburtstag(); break;
        case u'T': P_Todestag(); break;
        case u'N': P_Namenstag(); break;
        case u'W': P_Woechentlich(); break;
        case u'M': P_Monatlich(); break;
        case u'J': P_Jaehrlich(); break;
        case u'Z': P_AlleXTage(14, 3, optionen.C_MItem_ZweiwoechentlVetlone); break;
        case u'V': P_AlleXTage(28, 4, optionen.C_MItem_VierwoechentlVetlone); break;
        case u'_': P_AlleXTage(42, 5, optionen.C_MItem_6woechentlVetlone); break;
        case u'+': P_AlleXTage(0, 10, optionen.C_MItem_AllexTage); break;
        case u'E': P_Einmalig(); break;
        case u'S': P_Seit_X_Jahren(); break;
        case u'X': P_X_Wotag_Monat(); break;
        case u'A': P_AlleXMonateJahre(); break;
        case u'F': P_BlockEnde(); break;   // the last school-holiday block was read above
        default:
            V_BL_Folgeausgabe = false;
            P_FehlerML(QM + zeilenauszug(zeile) + QM + QStringLiteral(" befindet sich außerhalb eines gültigen Vetlonblocks."),
                       V_IN_aktZeile, QString(), false);
            ++V_IN_aktZeile;
            break;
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
        V_IN_aktZeile = int(V_SL_Vetlondatei.size());
        if (optionen.C_MItem_Ostern)
            P_Ostern();
        if (optionen.C_MItem_Advent)
            P_Advent();
        if (optionen.C_MItem_Feiertage)
            P_Feiertage();
        P_SetTZ();
        if (optionen.C_MItem_Neumond)
            P_Mondphase(Neumond);
        if (optionen.C_MItem_ZunHalbmond)
            P_Mondphase(ZunHalbmond);
        if (optionen.C_MItem_Vollmond)
            P_Mondphase(Vollmond);
        if (optionen.C_MItem_AbnHalbmond)
            P_Mondphase(AbnHalbmond);
        if (optionen.C_MItem_Jahreszeiten)
            P_Jahreszeiten();

        if (optionen.C_MItem_Biorhythmus) {
            V_IN_aktZeile = int(V_SL_Vetlondatei.size());
            for (int t = S; t <= S + L; ++t) {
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
                P_Anzeige(QString(), true, 19);
            }
        }

        if (optionen.C_MItem_Leerzeile) {
            for (int i = 0; i <= L; ++i) {
                if (!V_BL_Ausgabetag[size_t(i)])
                    continue;
                const QDate d = datumAusTag(S + i);
                V_RD_VetlonM r;
                r.tag = QString::number(d.year() * 10000 + d.month() * 100 + d.day()) + u'9';
                r.zeile = -9;
                V_RD_Vetlonliste.append(r);
            }
        }

        P_ErgebnisseSortieren(V_RD_Vetlonliste, int(V_RD_Vetlonliste.size()) - 1);
        if (!V_RD_Vetlonliste.isEmpty() && V_RD_Vetlonliste.last().text.isEmpty())
            V_RD_Vetlonliste.removeLast();

        if (optionen.C_MItem_Tipps) {
            V_RD_VetlonM leer;
            leer.zeile = -7;
            leer.block = 18;
            V_RD_Vetlonliste.append(leer);
            V_RD_VetlonM tipp = leer;
            tipp.text = kTipps[size_t(std::uniform_int_distribution<int>(0, 6)(zufall))];
            V_RD_Vetlonliste.append(tipp);
        }

        host().P_Vetlonausgabe(V_RD_Vetlonliste);
    }

    host().anzeigeFokussieren();
    host().vetlonendeSpeichern(uhr().jetzt());
}

} // namespace vetlon
