// The editor's protected lines, watched by the document block each of them is.
#include "editing/rahmenwache.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextDocument>

#include "editing/editor.h"
#include "evaluation/standarddatei.h"

namespace vetlon {

namespace {

// The mark a protected block carries: its place among the protected lines.
class Rahmenmarke : public QTextBlockUserData {
public:
    explicit Rahmenmarke(int nr) : nr(nr) {}
    const int nr;
};

} // namespace

void Rahmenwache::markieren(QTextDocument& d, bool rahmenschutz)
{
    m_texte.clear();
    int i = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next(), ++i) {
        const QString t = b.text();
        if (istGeschuetzteZeile(i, t, rahmenschutz)) {
            b.setUserData(new Rahmenmarke(int(m_texte.size())));
            m_texte << t;
        } else if (b.userData()) {
            b.setUserData(nullptr);
        }
    }
    m_kopfzeilen = std::min(kKopfzeilenzahl, d.blockCount());
}

bool Rahmenwache::heil(const QTextDocument& d, bool rahmenschutz, bool& kopf) const
{
    kopf = false;
    bool ganz = true;
    auto getroffen = [&](int nr) {
        ganz = false;
        kopf = kopf || nr < m_kopfzeilen;
    };
    int naechste = 0;  // marks only ever go: the one expected next
    int i = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next(), ++i) {
        const auto* m = static_cast<const Rahmenmarke*>(b.userData());
        if (!m) {
            // A line that has become a protected one, or taken the place of one.
            if (istGeschuetzteZeile(i, b.text(), rahmenschutz))
                getroffen(i < kKopfzeilenzahl ? 0 : m_kopfzeilen);
            continue;
        }
        for (; naechste < m->nr; ++naechste)
            getroffen(naechste);
        naechste = m->nr + 1;
        if (m->nr >= m_texte.size() || b.text() != m_texte[m->nr] || (m->nr < m_kopfzeilen && i != m->nr))
            getroffen(m->nr);
    }
    for (; naechste < m_texte.size(); ++naechste)
        getroffen(naechste);
    return ganz;
}

bool rahmenEntfernbar(const QTextDocument& d, int von, int bis, bool rahmenschutz)
{
    if (bis <= von)
        return true;
    auto zeilenanfang = [&](int p) { return d.findBlock(p).position() == p; };
    auto zeilenende = [&](int p) {
        const QTextBlock b = d.findBlock(p);
        return !b.isValid() || b.position() + b.length() - 1 == p;
    };
    // The lines the removal touches, with the one on either side of it.
    QTextBlock b = d.findBlock(von);
    if (b.previous().isValid())
        b = b.previous();
    const QTextBlock ende = d.findBlock(bis).next();
    for (; b.isValid() && b != ende; b = b.next()) {
        if (!istGeschuetzteZeile(b.blockNumber(), b.text(), rahmenschutz))
            continue;
        const int s = b.position(), e = s + b.length() - 1;
        // Its characters, the whole line, its line break with the start of the line above or
        // with the rest of the line below.
        if ((von < e && bis > s) || (von <= s && bis > e) || (bis == s && !zeilenanfang(von))
            || (von == e && !zeilenende(bis)))
            return false;
    }
    return true;
}

} // namespace vetlon
