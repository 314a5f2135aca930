// Sorting the result list: the order of the in-place quicksort with Hoare partitioning on the
// key tag + text, record for record, also among records with equal keys, whose order the
// partitioning decides.
//
// The keys are ranked first: the records grouped by tag, the texts of a group ordered from where
// they begin to differ (the date words of a day are shared), seven code units at a time as
// numbers. The partitioning then compares ranks, which it does as it would compare the keys, so
// it moves the records exactly as on the keys. It is run only on the stretches of the list that
// hold equal keys: a stretch of distinct keys ends in the one order they allow, which the ranks
// give directly.
#include "evaluation/auswertung.h"
#include "evaluation/seitenspeicher.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace vetlon {

namespace {

// Ordinal comparison of tag + text by UTF-16 code units, without building the joined string.
int schluesselVergleich(const V_RD_VetlonM& a, const V_RD_VetlonM& b)
{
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

// A record's place while the order is found: its rank, and its index from lo.
struct Rang {
    quint32 rang;
    qint32 index;
};

// Hoare partitioning around the middle element, taken once per call. The smaller part recurses
// and the larger one loops, so the depth stays logarithmic; the order that results is that of
// the plain recursive form, since the two parts are disjoint. `erledigt`(lo, hi) may settle a
// stretch on its own and return true.
template <typename Vergleich, typename Erledigt>
void hoare(Feld<Rang>& v, int lo, int hi, const Vergleich& vergleich, const Erledigt& erledigt)
{
    while (lo < hi && !erledigt(lo, hi)) {
        const Rang pivot = v[size_t((lo + hi) / 2)];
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
                hoare(v, lo, j, vergleich, erledigt);
            lo = i;
        } else {
            if (i < hi)
                hoare(v, i, hi, vergleich, erledigt);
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

// How many code units from `von` on the two texts share, up to `bis`; four are compared at once.
qsizetype gemeinsamerAnfang(const QChar* a, const QChar* b, qsizetype bis, qsizetype von)
{
    const qsizetype hoechstens = bis - von;
    a += von;
    b += von;
    qsizetype n = 0;
    for (; n + 4 <= hoechstens; n += 4) {
        quint64 p = 0, q = 0;
        std::memcpy(&p, a + n, sizeof p);
        std::memcpy(&q, b + n, sizeof q);
        if (p != q)
            break;
    }
    while (n < hoechstens && a[n] == b[n])
        ++n;
    return n;
}

// One text of a tag while its rank is found, with its key at the current depth: seven code
// units as two numbers, the first in the highest bits, zero past the end, and in the lowest four
// bits how many units are left there, at most 8. Keys that differ order their texts as the
// ordinal comparison does (a text that ends first has zeros where the other has units, or fewer
// units left); equal keys with fewer than 8 units left mean equal texts, with 8 the texts go on.
struct Text {
    quint64 hoch;
    quint64 tief;
    const QChar* zeichen;
    qint32 laenge;
    qint32 index;
    quint32 rang;
};

constexpr qsizetype kKopfeinheiten = 7;
constexpr quint64 kWeiter = 8;
// How many places ahead a text is fetched from memory.
constexpr size_t kVoraus = 12;

// Four code units from `p` as one number, the first in the highest bits.
quint64 vierEinheiten(const QChar* p)
{
    quint64 x = 0;
    std::memcpy(&x, p, sizeof x);
    // On a big-endian machine the first unit stands in the highest bits already.
    if constexpr (std::endian::native == std::endian::little) {
        x = ((x >> 16) & 0x0000FFFF0000FFFFull) | ((x & 0x0000FFFF0000FFFFull) << 16);
        x = (x >> 32) | (x << 32);
    }
    return x;
}

void kopfSetzen(Text& t, qsizetype von)
{
    if (von + 8 <= t.laenge) {
        t.hoch = vierEinheiten(t.zeichen + von);
        t.tief = (vierEinheiten(t.zeichen + von + 4) & ~quint64(0xFFFF)) | kWeiter;
        return;
    }
    quint64 e[kKopfeinheiten];
    for (qsizetype k = 0; k < kKopfeinheiten; ++k)
        e[k] = von + k < t.laenge ? t.zeichen[von + k].unicode() : 0u;
    t.hoch = (e[0] << 48) | (e[1] << 32) | (e[2] << 16) | e[3];
    t.tief = (e[4] << 48) | (e[5] << 32) | (e[6] << 16) | quint64(std::max<qsizetype>(0, t.laenge - von));
}

bool kopfKleiner(const Text& a, const Text& b)
{
    return a.hoch != b.hoch ? a.hoch < b.hoch : a.tief < b.tief;
}

bool kopfGleich(const Text& a, const Text& b)
{
    return a.hoch == b.hoch && a.tief == b.tief;
}

// Puts the texts of one tag into their order from `von` on, skipping first the head they all
// share, and numbers them from `rang` on, equal texts equal numbers. Returns the next free number.
quint32 texteOrdnen(std::span<Text> texte, qsizetype von, quint32 rang)
{
    if (texte.size() == 1) {
        texte[0].rang = rang;
        return rang + 1;
    }
    // The texts lie scattered over the heap: each is asked for a few texts ahead of its turn.
    qsizetype gleich = texte[0].laenge;
    for (size_t k = 1; k < texte.size(); ++k) {
        if (k + kVoraus < texte.size())
            __builtin_prefetch(texte[k + kVoraus].zeichen + von);
        gleich = von + gemeinsamerAnfang(texte[0].zeichen, texte[k].zeichen, std::min<qsizetype>(gleich, texte[k].laenge), von);
    }
    for (Text& t : texte)
        kopfSetzen(t, gleich);
    std::sort(texte.begin(), texte.end(), kopfKleiner);
    for (size_t a = 0; a < texte.size();) {
        size_t b = a + 1;
        while (b < texte.size() && kopfGleich(texte[b], texte[a]))
            ++b;
        if (b - a > 1 && (texte[a].tief & 0xF) == kWeiter) {
            rang = texteOrdnen(texte.subspan(a, b - a), gleich + kKopfeinheiten, rang);
        } else {
            for (size_t k = a; k < b; ++k)
                texte[k].rang = rang;
            ++rang;
        }
        a = b;
    }
    return rang;
}

// The records grouped by tag: the group of each record, the groups numbered by ascending tag,
// and where each group's stretch begins in that order (with the end as last entry).
struct Taggruppen {
    Feld<qint32> gruppe;
    std::vector<qint32> anfaenge;
};

// `tage` becomes the group of each record. Tags of a year view span a few thousand values: a
// table with one slot per value numbers the groups, else the distinct tags are sorted.
Taggruppen nachTagen(Feld<qint32> tage)
{
    Taggruppen g;
    std::vector<qint32> anzahl;
    const auto [min, max] = std::minmax_element(tage.begin(), tage.end());
    const qint32 kleinster = *min;
    const qint64 spanne = qint64(*max) - kleinster + 1;
    if (spanne <= qint64(tage.size()) * 4 + 65536) {
        Feld<qint32> nummer(size_t(spanne), -1);
        for (const qint32 t : tage)
            nummer[size_t(t - kleinster)] = 0;
        qint32 gruppen = 0;
        for (qint32& n : nummer)
            if (n == 0)
                n = gruppen++;
        for (qint32& t : tage)
            t = nummer[size_t(t - kleinster)];
        anzahl.assign(size_t(gruppen), 0);
    } else {
        Feld<qint32> werte = tage;
        std::sort(werte.begin(), werte.end());
        werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
        for (qint32& t : tage)
            t = qint32(std::lower_bound(werte.begin(), werte.end(), t) - werte.begin());
        anzahl.assign(werte.size(), 0);
    }
    g.gruppe = std::move(tage);
    for (const qint32 z : g.gruppe)
        ++anzahl[size_t(z)];
    g.anfaenge.assign(anzahl.size() + 1, 0);
    for (size_t z = 0; z < anzahl.size(); ++z)
        g.anfaenge[z + 1] = g.anfaenge[z] + anzahl[z];
    return g;
}

// A record's text where the records are laid out by tag group.
struct Satztext {
    const QChar* zeichen;
    qint32 laenge;
    qint32 index;
};

// The order of the records as the partitioning on the keys leaves them: position k takes the
// record at index quelle[k]. Records of a tag group stand in the group's stretch.
Feld<qint32> reihenfolge(const QVector<V_RD_VetlonM>& liste, int lo, const Taggruppen& g)
{
    const size_t n = g.gruppe.size();
    // One sweep over the records lays their texts out by group.
    Feld<Satztext> saetze(n);
    {
        std::vector<qint32> frei(g.anfaenge.begin(), g.anfaenge.end() - 1);
        for (size_t k = 0; k < n; ++k) {
            const QString& text = liste[lo + qsizetype(k)].text;
            saetze[size_t(frei[size_t(g.gruppe[k])]++)] = Satztext{text.constData(), qint32(text.size()), qint32(k)};
        }
    }
    // Each group in order, its ranks after those of the groups before.
    Feld<qint32> quelle(n);
    Feld<quint32> raenge(n);   // by place
    std::vector<Text> texte;
    quint32 verschiedene = 0;
    for (size_t z = 0; z + 1 < g.anfaenge.size(); ++z) {
        const size_t von = size_t(g.anfaenge[z]);
        const size_t bis = size_t(g.anfaenge[z + 1]);
        texte.clear();
        for (size_t k = von; k < bis; ++k)
            texte.push_back(Text{0, 0, saetze[k].zeichen, saetze[k].laenge, saetze[k].index, 0});
        verschiedene = texteOrdnen(texte, 0, verschiedene);
        for (size_t k = von; k < bis; ++k) {
            quelle[k] = texte[k - von].index;
            raenge[k] = texte[k - von].rang;
        }
    }
    if (verschiedene == n)
        return quelle;
    saetze = {};
    // Equal keys: where each rank's records begin, and how many neighbours up to each place have
    // the same rank, so that a stretch without such neighbours is known to hold distinct keys.
    Feld<qint32> anfang(verschiedene);
    Feld<qint32> gleicheNachbarn(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const bool wieVorher = k > 0 && raenge[k] == raenge[k - 1];
        if (!wieVorher)
            anfang[raenge[k]] = qint32(k);
        gleicheNachbarn[k] = (k > 0 ? gleicheNachbarn[k - 1] : 0) + (wieVorher ? 1 : 0);
    }
    Feld<Rang> r(n);
    for (size_t k = 0; k < n; ++k)
        r[size_t(quelle[k])] = Rang{raenge[k], quelle[k]};
    raenge = {};
    Feld<Rang> puffer;
    // A stretch of distinct keys: each record takes the one place of its rank in it.
    const auto erledigt = [&](int von, int bis) {
        if (gleicheNachbarn[size_t(bis)] != gleicheNachbarn[size_t(von)])
            return false;
        puffer.assign(r.begin() + von, r.begin() + bis + 1);
        for (const Rang& e : puffer)
            r[size_t(std::max(von, anfang[e.rang]))] = e;
        return true;
    };
    hoare(r, 0, int(n) - 1, [](const Rang& a, const Rang& b) { return a.rang < b.rang ? -1 : (a.rang > b.rang ? 1 : 0); },
          erledigt);
    for (size_t k = 0; k < n; ++k)
        quelle[k] = r[k].index;
    return quelle;
}

// Records are moved as bytes, without the reference counts of their texts being touched. That
// holds while every member may itself be moved by its bytes: a member added to the record breaks
// the binding below until it is listed there, and so has its type checked as well.
template <typename... Mitglieder>
constexpr bool bytesVerschiebbar = (QTypeInfo<std::remove_cvref_t<Mitglieder>>::isRelocatable && ...);

[[maybe_unused]] auto mitgliederPruefen(const V_RD_VetlonM& s)
{
    [[maybe_unused]] const auto& [tag, text, zeile, farbe, block, zeilentext] = s;
    return std::bool_constant<bytesVerschiebbar<decltype(tag), decltype(text), decltype(zeile), decltype(farbe),
                                                decltype(block), decltype(zeilentext)>>{};
}
static_assert(decltype(mitgliederPruefen(std::declval<const V_RD_VetlonM&>()))::value,
              "a member of V_RD_VetlonM cannot be moved by its bytes");
static_assert(QTypeInfo<V_RD_VetlonM>::isRelocatable);

struct Satzbytes {
    alignas(V_RD_VetlonM) unsigned char b[sizeof(V_RD_VetlonM)];
};

void tauschen(V_RD_VetlonM& a, V_RD_VetlonM& b)
{
    Satzbytes t;
    std::memcpy(&t, &a, sizeof t);
    std::memcpy(static_cast<void*>(&a), &b, sizeof t);
    std::memcpy(static_cast<void*>(&b), &t, sizeof t);
}

// Puts the records lo..hi into the order `quelle` gives (position k takes the record at index
// quelle[k]), where the records of each tag group take the group's stretch. Each record is first
// swapped into its group's stretch, each stretch filled from its front, so that the places
// written follow a few hundred fronts instead of leaping over the whole list; then each stretch,
// small enough to stay in the cache, is put in order along the cycles of its permutation.
void umordnen(QVector<V_RD_VetlonM>& liste, int lo, Feld<qint32> quelle, Taggruppen g)
{
    V_RD_VetlonM* d = liste.data() + lo;
    const size_t n = quelle.size();
    Feld<qint32> herkunft = ungefuellt<qint32>(n);   // the index of the record at each place
    for (size_t k = 0; k < n; ++k)
        herkunft[k] = qint32(k);
    std::vector<qint32> frei(g.anfaenge.begin(), g.anfaenge.end() - 1);
    for (size_t z = 0; z < frei.size(); ++z) {
        while (frei[z] < g.anfaenge[z + 1]) {
            const size_t k = size_t(frei[z]);
            const size_t ziel = size_t(g.gruppe[k]);
            if (ziel == z) {
                ++frei[z];
                continue;
            }
            const size_t p = size_t(frei[ziel]++);
            tauschen(d[k], d[p]);
            std::swap(g.gruppe[k], g.gruppe[p]);
            std::swap(herkunft[k], herkunft[p]);
        }
    }
    // Where each record stands now, and so from where each place takes its record.
    Feld<qint32>& jetzt = g.gruppe;
    for (size_t k = 0; k < n; ++k)
        jetzt[size_t(herkunft[k])] = qint32(k);
    for (qint32& q : quelle)
        q = jetzt[size_t(q)];
    for (size_t start = 0; start < n; ++start) {
        if (quelle[start] < 0 || size_t(quelle[start]) == start)
            continue;
        Satzbytes halter;
        std::memcpy(&halter, &d[start], sizeof halter);
        size_t k = start;
        while (size_t(quelle[k]) != start) {
            const size_t von = size_t(quelle[k]);
            std::memcpy(static_cast<void*>(&d[k]), &d[von], sizeof halter);
            quelle[k] = -1;
            k = von;
        }
        std::memcpy(static_cast<void*>(&d[k]), &halter, sizeof halter);
        quelle[k] = -1;
    }
}

} // namespace

void Auswertung::P_ErgebnisseSortieren(QVector<V_RD_VetlonM>& liste, int hi)
{
    if (hi >= 0)
        P_Quicksort(liste, 0, hi);
}

void Auswertung::P_Quicksort(QVector<V_RD_VetlonM>& liste, int lo, int hi)
{
    if (lo < 0 || hi >= liste.size() || lo >= hi)
        return;
    const size_t n = size_t(hi - lo + 1);
    Feld<qint32> tage;
    tage.reserve(n);
    for (int k = lo; k <= hi; ++k) {
        const qint64 t = tagwert(liste[k].tag);
        if (t < 0)
            break;
        tage.push_back(qint32(t));
    }
    Taggruppen g;
    Feld<qint32> quelle;
    if (tage.size() == n) {
        g = nachTagen(std::move(tage));
        quelle = reihenfolge(liste, lo, g);
    } else {
        // Records of other tags: the key is tag and text joined, compared in full; the records
        // then form one group.
        tage = {};
        g.gruppe.assign(n, 0);
        g.anfaenge = {0, qint32(n)};
        Feld<Rang> r(n);
        for (size_t k = 0; k < n; ++k)
            r[k] = Rang{0, qint32(k)};
        hoare(
            r, 0, int(n) - 1,
            [&liste, lo](const Rang& a, const Rang& b) { return schluesselVergleich(liste[a.index + lo], liste[b.index + lo]); },
            [](int, int) { return false; });
        quelle.resize(n);
        for (size_t k = 0; k < n; ++k)
            quelle[k] = r[k].index;
    }
    umordnen(liste, lo, std::move(quelle), std::move(g));
}

} // namespace vetlon
