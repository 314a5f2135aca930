#pragma once
#include <QStringList>

class QTextDocument;

namespace vetlon {

// The protected lines of the editor's text known by the block each of them is, not by its
// text: the file header (lines 0..7) and, while their protection is on, the header and end
// lines of the blocks. A copy of such a line elsewhere is no stand-in for it.
class Rahmenwache {
public:
    // Marks every protected block of `d` anew, as the text stands now.
    void markieren(QTextDocument& d, bool rahmenschutz);
    // Whether every marked block is still there with its text (the file header in lines 0..7)
    // and no other line has become a protected one. `kopf`: a line of the file header was hit.
    bool heil(const QTextDocument& d, bool rahmenschutz, bool& kopf) const;

private:
    QStringList m_texte;  // the text of mark k
    int m_kopfzeilen = 0; // marks 0.. this - 1 are the file header
};

// Whether removing the characters von..bis of `d` leaves every protected line the block it is:
// none of its characters go, and it still stands as a line of its own.
bool rahmenEntfernbar(const QTextDocument& d, int von, int bis, bool rahmenschutz);

} // namespace vetlon
