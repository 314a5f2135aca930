#include "mainwindow/vetlonausgabe.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "evaluation/tabellen.h"

namespace vetlon {

std::uint32_t zeilenfarbe(const V_RD_VetlonM& r, const std::array<int, 22>& blockfarbcode,
                          std::uint32_t schriftfarbe)
{
    const auto gueltig = [](int code) { return code > 0 && code < int(V_IN_Farbtabelle.size()); };
    if (gueltig(r.farbe))
        return V_IN_Farbtabelle[std::size_t(r.farbe)];
    if (r.block >= 0 && r.block < int(blockfarbcode.size()) && gueltig(blockfarbcode[std::size_t(r.block)]))
        return V_IN_Farbtabelle[std::size_t(blockfarbcode[std::size_t(r.block)])];
    return schriftfarbe;
}

QColor farbeAusBGR(std::uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

std::uint32_t bgrAusFarbe(const QColor& farbe)
{
    return std::uint32_t(farbe.red()) | (std::uint32_t(farbe.green()) << 8) | (std::uint32_t(farbe.blue()) << 16);
}

Zeilenindex vetlonausgabe(QTextDocument& dokument, const QVector<V_RD_VetlonM>& liste,
                          const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe)
{
    dokument.setUndoRedoEnabled(false);
    dokument.clear();
    Zeilenindex index;
    index.reserve(liste.size());

    QTextCursor c(&dokument);
    c.beginEditBlock();
    QTextCharFormat format;
    for (int i = 0; i < liste.size(); ++i) {
        format.setForeground(farbeAusBGR(zeilenfarbe(liste[i], blockfarbcode, schriftfarbe)));
        c.setCharFormat(format);
        c.setBlockCharFormat(format);   // the caret on an empty line shows the same colour
        // A line break inside a text would open a second paragraph and shift every later line.
        QString text = liste[i].text;
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        c.insertText(text, format);
        index.append(i);
        format.setForeground(farbeAusBGR(schriftfarbe));
        c.insertBlock(QTextBlockFormat(), format);   // the empty bottom line follows the last record
    }
    c.endEditBlock();
    return index;
}

namespace {

template <typename Edit>
Zeilenindex ausgabeInWidget(Edit& anzeige, const QVector<V_RD_VetlonM>& liste,
                            const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe)
{
    const bool war = anzeige.updatesEnabled();
    anzeige.setUpdatesEnabled(false);
    Zeilenindex index = vetlonausgabe(*anzeige.document(), liste, blockfarbcode, schriftfarbe);
    QTextCursor c(anzeige.document());
    c.movePosition(QTextCursor::Start);
    anzeige.setTextCursor(c);
    anzeige.setUpdatesEnabled(war);
    return index;
}

// Visual line count of a paragraph; a paragraph not laid out yet counts as one line.
int zeilenDesAbsatzes(const QTextBlock& b)
{
    const QTextLayout* l = b.layout();
    if (!b.isVisible())
        return 0;
    return (l && l->lineCount() > 0) ? l->lineCount() : 1;
}

void layoutSicherstellen(const QTextDocument& dokument)
{
    // Asking for the size makes the layout finish every paragraph.
    if (auto* layout = dokument.documentLayout())
        (void)layout->documentSize();
}

} // namespace

Zeilenindex vetlonausgabe(QTextEdit& anzeige, const QVector<V_RD_VetlonM>& liste,
                          const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe)
{
    return ausgabeInWidget(anzeige, liste, blockfarbcode, schriftfarbe);
}

Zeilenindex vetlonausgabe(QPlainTextEdit& anzeige, const QVector<V_RD_VetlonM>& liste,
                          const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe)
{
    return ausgabeInWidget(anzeige, liste, blockfarbcode, schriftfarbe);
}

int datensatzVonAbsatz(const Zeilenindex& index, int absatz)
{
    return (absatz >= 0 && absatz < index.size()) ? index[absatz] : -1;
}

int sichtzeilenAnzahl(const QTextDocument& dokument)
{
    layoutSicherstellen(dokument);
    int n = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
        n += zeilenDesAbsatzes(b);
    return n;
}

int sichtzeileZuAbsatz(const QTextDocument& dokument, int sichtzeile)
{
    if (sichtzeile < 0)
        return -1;
    layoutSicherstellen(dokument);
    int erste = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        erste += zeilenDesAbsatzes(b);
        if (sichtzeile < erste)
            return b.blockNumber();
    }
    return -1;
}

int absatzZuSichtzeile(const QTextDocument& dokument, int absatz)
{
    layoutSicherstellen(dokument);
    int zeile = 0;
    for (QTextBlock b = dokument.begin(); b.isValid() && b.blockNumber() < absatz; b = b.next())
        zeile += zeilenDesAbsatzes(b);
    return zeile;
}

int datensatzVonSichtzeile(const QTextDocument& dokument, const Zeilenindex& index, int sichtzeile)
{
    return datensatzVonAbsatz(index, sichtzeileZuAbsatz(dokument, sichtzeile));
}

} // namespace vetlon
