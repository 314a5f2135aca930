#pragma once
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>

class QTextLayout;

namespace vetlon {

// One line of the display: a record's text and its colour (invalid: the palette's text colour).
struct Anzeigezeile {
    QString text;
    QColor farbe;
};

// The lines a display shows, read where they are kept: the display holds no copy of them, so
// that a year of result lines is kept once in the program.
class Anzeigequelle {
public:
    virtual ~Anzeigequelle() = default;
    virtual int anzahl() const = 0;
    virtual const QString& text(int zeile) const = 0;
    // Invalid: the palette's text colour.
    virtual QColor farbe(int zeile) const = 0;
};

// The read-only display of the result lines. It keeps the lines as they are and lays out and
// paints only those in view, so that writing a year of appointments into it costs next to
// nothing however long the list is. Every line is one paragraph; with word wrap a line covers several visual lines, all
// of the same height. Caret and selection stand at (line, column); the flat positions count the
// characters of toPlainText(), whose lines are joined by '\n'.
//
// The vertical scroll bar counts lines (records): its value is the first line in view, and with
// word wrap the view may start some visual lines inside it.
class Vetlonanzeige : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(bool zeilenumbruch READ zeilenumbruch WRITE setZeilenumbruch)
public:
    struct Stelle {
        int zeile = 0;
        int spalte = 0;
        auto operator<=>(const Stelle&) const = default;
    };

    explicit Vetlonanzeige(QWidget* parent = nullptr);

    // ---- the lines ----------------------------------------------------------------------
    // Replaces all lines; the caret goes to the start and the view to the top. No line is ever
    // missing: an empty list shows one empty line.
    void zeilenSetzen(QVector<Anzeigezeile> zeilen);
    void quelleSetzen(std::shared_ptr<const Anzeigequelle> quelle);
    void setPlainText(const QString& text);        // lines split at '\n', in the text colour
    void clear();
    QString toPlainText() const;

    int zeilenanzahl() const { return m_anzahl; }
    QString zeilentext(int zeile) const;
    QColor zeilenfarbe(int zeile) const;           // as painted

    // ---- caret and selection --------------------------------------------------------------
    Stelle caret() const { return m_caret; }
    int caretZeile() const { return m_caret.zeile; }
    // Moves the caret (clamped into the text); `auswahl` keeps the anchor where it is.
    void caretSetzen(Stelle stelle, bool auswahl = false);
    void auswahlSetzen(Stelle anker, Stelle caret);
    // Flat positions, as the find command counts them.
    int position(Stelle stelle) const;
    Stelle stelle(int position) const;
    void auswahlSetzen(int anker, int caret) { auswahlSetzen(stelle(anker), stelle(caret)); }

    bool hatAuswahl() const { return m_anker != m_caret; }
    int auswahlStart() const { return position(std::min(m_anker, m_caret)); }
    int auswahlEnde() const { return position(std::max(m_anker, m_caret)); }
    QString ausgewaehlterText() const;             // lines joined by '\n'
    void selectAll();
    void copy() const;                             // the selection to the clipboard

    // Scrolls as little as needed to show the caret.
    void ensureCursorVisible();
    // The caret's rectangle in viewport coordinates.
    QRect cursorRect() const;
    int cursorWidth() const { return m_caretbreite; }
    void setCursorWidth(int breite);
    // The caret's height from the line's top; 0 takes the line spacing.
    int cursorHeight() const { return m_carethoehe > 0 ? m_carethoehe : zeilenhoehe(); }
    void setCursorHeight(int hoehe);
    // The character place under a point of the viewport.
    Stelle stelleBei(QPoint punkt) const;

    // ---- wrap and visual lines --------------------------------------------------------------
    bool zeilenumbruch() const { return m_umbruch; }
    void setZeilenumbruch(bool an);

    int ersteSichtbareZeile() const;
    // Visual lines that fit wholly into the view.
    int sichtbareSichtzeilen() const;
    // Visual lines of a line at the current width (1 without wrap).
    int sichtzeilenVon(int zeile) const;
    // Visual lines over all lines, counted from 0 at the top.
    int sichtzeilenAnzahl() const;
    int sichtzeileZuZeile(int sichtzeile) const;   // -1 past the end
    int zeileZuSichtzeile(int zeile) const;

signals:
    void selectionChanged();
    void copyAvailable(bool vorhanden);
    void cursorPositionChanged();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void timerEvent(QTimerEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // ---- layout (vetlonanzeige_layout.cpp) ----
    int zeilenhoehe() const;
    // The font the lines are drawn with: the display's font, or a face that can show its style.
    const QFont& zeichenfont() const;
    QRectF caretRechteck(const QTextLayout& l, QPointF ursprung) const;
    int layoutBreite() const;
    // Lays out one line into `layout` at the current width; returns its visual line count.
    int auslegen(int zeile, QTextLayout& layout) const;
    int teilzeileVon(Stelle stelle) const;
    void layoutVergessen();
    void bereicheAktualisieren();
    void inhaltsbreiteSchaetzen();
    void obenSetzen(int zeile, int teilzeile);
    // Top of a line's first visual line in viewport coordinates, nullopt far outside the view.
    std::optional<int> zeilenOberkante(int zeile) const;
    int caretX(Stelle stelle) const;
    Stelle sichtzeileVerschieben(Stelle von, int schritte, int x) const;
    Stelle sichtzeilenRand(Stelle von, bool ende) const;

    // ---- caret and selection (vetlonanzeige.cpp) ----
    Stelle begrenzt(Stelle s) const;
    void stellenSetzen(Stelle anker, Stelle caret);
    void positionenBerechnen() const;
    Stelle wortGrenze(Stelle s, bool vorwaerts) const;
    void caretNeuStarten();

    // ---- keys and mouse (vetlonanzeige_eingabe.cpp) ----
    bool navigieren(QKeyEvent* ereignis);
    void ziehenNach(QPoint punkt);

    // The text of a line of the current lines.
    const QString& text(int zeile) const { return m_quelle->text(zeile); }

    std::shared_ptr<const Anzeigequelle> m_quelle;
    int m_anzahl = 1;                       // lines of m_quelle, at least one
    mutable QVector<int> m_anfaenge;        // flat start of every line; empty when stale
    mutable QVector<int> m_sichtzeilen;     // visual lines per line with wrap; 0 = not laid out
    Stelle m_caret, m_anker;
    int m_zielX = -1;                       // x kept while moving up and down
    int m_teilzeile = 0;
    int m_inhaltsbreite = 0;
    int m_caretbreite = 1;
    int m_carethoehe = 0;
    mutable QFont m_zeichenfont, m_zeichenfontVon;
    bool m_umbruch = false;
    bool m_caretSichtbar = true;
    bool m_selbstGerollt = false;
    bool m_ziehen = false;
    QPoint m_ziehpunkt;
    QBasicTimer m_blinken;
    QBasicTimer m_rollen;
};

// The display's rim between the frame and the text, and the space above the first line, in pixels.
inline constexpr int kAnzeigerand = 4;
inline constexpr int kAnzeigeoben = 2;

} // namespace vetlon
