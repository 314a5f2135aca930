#pragma once
#include <QColor>
#include <QVector>
#include <array>
#include <cstdint>

#include "evaluation/auswertung.h"

class QTextDocument;
class QTextEdit;
class QPlainTextEdit;
class QWidget;

namespace vetlon {

// Colour value $BBGGRR of one result line: the line's own colour code, else its block's
// default colour code, else the display's font colour.
std::uint32_t zeilenfarbe(const V_RD_VetlonM& r, const std::array<int, 22>& blockfarbcode,
                          std::uint32_t schriftfarbe);
QColor farbeAusBGR(std::uint32_t bgr);
std::uint32_t bgrAusFarbe(const QColor& farbe);

// The display line index V_IN_Zeilenindex.
//
// Every record is written as exactly one paragraph (QTextBlock) of the display, so the index
// has one entry per paragraph, and paragraph k shows record index[k]. With word wrap a record
// may cover several visual lines, but they all lie inside its own paragraph: Qt's text layout
// knows which paragraph a visual line belongs to, so no text comparison is needed and no
// visual line can be attributed to a neighbouring record (two records with the same text, or a
// continuation line that happens to equal the start of the next record, cannot mislead it).
// Wrapping or resizing therefore never invalidates the index. Code that thinks in visual lines
// (first visible line, line scrolling) translates through sichtzeileZuAbsatz /
// absatzZuSichtzeile. A paragraph past the last record (none is written) has no entry.
using Zeilenindex = QVector<int>;

// Writes the result list into the document: one paragraph per record in its colour. Undo is
// switched off; the text itself stays plain. Returns the index.
Zeilenindex vetlonausgabe(QTextDocument& dokument, const QVector<V_RD_VetlonM>& liste,
                          const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe);
// The same into a display widget, without repainting per line.
Zeilenindex vetlonausgabe(QTextEdit& anzeige, const QVector<V_RD_VetlonM>& liste,
                          const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe);
Zeilenindex vetlonausgabe(QPlainTextEdit& anzeige, const QVector<V_RD_VetlonM>& liste,
                          const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe);

// Record index of a paragraph, -1 when the paragraph has no entry (the bottom line).
int datensatzVonAbsatz(const Zeilenindex& index, int absatz);

// Visual lines of the laid-out document, counted from 0 at the top over all paragraphs.
int sichtzeilenAnzahl(const QTextDocument& dokument);
// Paragraph that holds visual line `sichtzeile`; -1 past the end.
int sichtzeileZuAbsatz(const QTextDocument& dokument, int sichtzeile);
// First visual line of a paragraph.
int absatzZuSichtzeile(const QTextDocument& dokument, int absatz);
// Record shown on a visual line, -1 when none.
int datensatzVonSichtzeile(const QTextDocument& dokument, const Zeilenindex& index, int sichtzeile);

} // namespace vetlon

#include <QObject>
#include <functional>

namespace vetlon {

// Mouse and keys of the display. Installed on the display and its viewport; what the handlers
// do beyond the display comes from the main window through the callbacks. Mouse presses are
// handled after the display itself has moved the caret to the clicked place.
class Anzeigeereignisse : public QObject {
public:
    Anzeigeereignisse(QPlainTextEdit& anzeige, QObject* parent = nullptr);

    std::function<void()> timerStoppen;        // P_Timer
    std::function<bool()> enterSchontTimer;    // the countdown has not yet run one second
    std::function<void()> caret;               // P_Caret
    std::function<void()> kalenderZeile;       // P_KalenderZeile
    std::function<void()> kontextAbgleichen;   // right button: popup twins take the menu's marks
    std::function<void(bool)> kopierenFreigeben;
    std::function<void()> verschieben;         // Ctrl+Alt+left click
    std::function<bool()> aendernFrei;
    std::function<void()> aendern;             // Ctrl+left click
    std::function<void()> editorZeile;         // Alt+left click
    std::function<bool()> loeschenFrei;
    std::function<void()> loeschen;            // Del

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void mausGedrueckt(Qt::MouseButton knopf, Qt::KeyboardModifiers mod);

    QPlainTextEdit& m_anzeige;
    QObject* m_viewport;
    bool m_weiterleitung = false;
};

} // namespace vetlon
