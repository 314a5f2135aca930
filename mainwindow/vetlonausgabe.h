#pragma once
#include <QColor>
#include <QVector>
#include <array>
#include <cstdint>
#include <memory>

#include "evaluation/auswertung.h"
#include "mainwindow/vetlonanzeige.h"
#include "settings/farbwert.h"

class QTextDocument;
class QWidget;

namespace vetlon {

// Colour value $BBGGRR of one result line: the line's own colour code, else its block's
// default colour code, else the display's font colour.
std::uint32_t zeilenfarbe(const V_RD_VetlonM& r, const Anzeigetabelle<int>& blockfarbcode,
                          std::uint32_t schriftfarbe);

// The display line index V_IN_Zeilenindex.
//
// Every record is written as exactly one line of the display, so the index has one entry per
// line, and line k shows record index[k]. With word wrap a record may cover several visual
// lines, but they all belong to its own line: the display knows which line a visual line
// belongs to, so no text comparison is needed and no visual line can be attributed to a
// neighbouring record (two records with the same text, or a continuation line that happens to
// equal the start of the next record, cannot mislead it). Wrapping or resizing therefore never
// invalidates the index. Code that thinks in visual lines (first visible line, line scrolling)
// translates through the display's sichtzeileZuZeile / zeileZuSichtzeile. A line past the last record
// (none is written) has no entry.
using Zeilenindex = QVector<int>;

// Writes the result list into the display, caret at the start: one line per record in its
// colour, where characters that would break a line inside a record's text show as blanks.
// Returns the index. The display reads the texts from the list itself, which must therefore
// outlive the output (the engine's result list until the next output); a temporary list is refused.
Zeilenindex vetlonausgabe(Vetlonanzeige& anzeige, const QVector<V_RD_VetlonM>& liste,
                          const Anzeigetabelle<int>& blockfarbcode, std::uint32_t schriftfarbe);
Zeilenindex vetlonausgabe(Vetlonanzeige& anzeige, const QVector<V_RD_VetlonM>&& liste,
                          const Anzeigetabelle<int>& blockfarbcode, std::uint32_t schriftfarbe) = delete;

// The display's lines as a document in its font, one paragraph per line in its colour, for
// printing.
std::unique_ptr<QTextDocument> anzeigedokument(const Vetlonanzeige& anzeige);

// Record index of a line, -1 when the line has no entry (the bottom line).
int datensatzVonAbsatz(const Zeilenindex& index, int absatz);

} // namespace vetlon

#include <QObject>
#include <functional>

namespace vetlon {

// Mouse and keys of the display. Installed on the display and its viewport; what the handlers
// do beyond the display comes from the main window through the callbacks. Mouse presses are
// handled after the display itself has moved the caret to the clicked place.
class Anzeigeereignisse : public QObject {
public:
    Anzeigeereignisse(Vetlonanzeige& anzeige, QObject* parent = nullptr);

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

    Vetlonanzeige& m_anzeige;
    QObject* m_viewport = nullptr;
    bool m_weiterleitung = false;
};

} // namespace vetlon
