// The display's lines, caret and selection.
#include "mainwindow/vetlonanzeige.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace vetlon {

namespace {

// Lines the display was given as they are: its own text lines and its tests' coloured ones.
class Zeilenliste : public Anzeigequelle {
public:
    explicit Zeilenliste(QVector<Anzeigezeile> zeilen) : m_zeilen(std::move(zeilen))
    {
        // A list is never empty: no lines become one empty line, so anzahl() is at least 1 and the
        // index anzahl() - 1 is always valid.
        if (m_zeilen.isEmpty())
            m_zeilen.append(Anzeigezeile{});
    }
    int anzahl() const override { return int(m_zeilen.size()); }
    // No range check here: the index must lie in [0, anzahl()).
    const QString& text(int zeile) const override { return m_zeilen[zeile].text; }
    // An invalid colour means the line has none of its own; zeilenfarbe() then falls back to the
    // palette's text colour.
    QColor farbe(int zeile) const override { return m_zeilen[zeile].farbe; }

private:
    QVector<Anzeigezeile> m_zeilen;
};

} // namespace

Vetlonanzeige::Vetlonanzeige(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The widget starts with one empty line, never with none.
    m_quelle = std::make_shared<Zeilenliste>(QVector<Anzeigezeile>{});
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    bereicheAktualisieren();
}

void Vetlonanzeige::zeilenSetzen(QVector<Anzeigezeile> zeilen)
{
    quelleSetzen(std::make_shared<Zeilenliste>(std::move(zeilen)));
}

void Vetlonanzeige::quelleSetzen(std::shared_ptr<const Anzeigequelle> quelle)
{
    // A null source or one without lines becomes a single empty line, keeping m_anzahl at least 1,
    // which begrenzt() and the position lookups rely on.
    if (!quelle || quelle->anzahl() < 1)
        quelle = std::make_shared<Zeilenliste>(QVector<Anzeigezeile>{});
    m_quelle = std::move(quelle);
    m_anzahl = m_quelle->anzahl();
    // The emptied start table makes positionenBerechnen() compute the line starts again, lazily,
    // for the new source.
    m_anfaenge.clear();
    m_inhaltsbreite = 0;
    layoutVergessen();
    inhaltsbreiteSchaetzen();
    m_teilzeile = 0;
    // The flag is raised only while both bars are set back to 0 here.
    m_selbstGerollt = true;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    m_selbstGerollt = false;
    // Every explicit caret or selection setting drops the remembered horizontal target this way.
    m_zielX = -1;
    // Anchor and caret go to the top, emitting the change signals only if they moved.
    stellenSetzen({}, {});
    bereicheAktualisieren();
    viewport()->update();
}

void Vetlonanzeige::setPlainText(const QString& text)
{
    QVector<Anzeigezeile> zeilen;
    // Each '\n' ends a line: "a\nb\n" gives three lines, the last one empty.
    for (const QString& t : text.split(QLatin1Char('\n')))
        zeilen.append(Anzeigezeile{t, QColor()});
    zeilenSetzen(std::move(zeilen));
}

// Leaves one empty line, not zero.
void Vetlonanzeige::clear() { zeilenSetzen({}); }

QString Vetlonanzeige::toPlainText() const
{
    positionenBerechnen();
    QString ganz;
    // The last start plus the last line's length is the whole size, since every earlier line
    // counts one separator: lines "ab" and "c" give starts 0 and 3, and 3 + 1 = 4 is the size of
    // "ab\nc".
    ganz.reserve(m_anfaenge.back() + text(m_anzahl - 1).size());
    for (int k = 0; k < m_anzahl; ++k) {
        if (k > 0)
            ganz += QLatin1Char('\n');
        ganz += text(k);
    }
    return ganz;
}

QString Vetlonanzeige::zeilentext(int zeile) const
{
    // A line out of range gives an empty string.
    return zeile >= 0 && zeile < m_anzahl ? text(zeile) : QString();
}

QColor Vetlonanzeige::zeilenfarbe(int zeile) const
{
    if (zeile >= 0 && zeile < m_anzahl) {
        const QColor farbe = m_quelle->farbe(zeile);
        if (farbe.isValid())
            return farbe;
    }
    return palette().color(QPalette::Text);
}

// ---- positions -----------------------------------------------------------------------------------

void Vetlonanzeige::positionenBerechnen() const
{
    // Filled once per source; an empty table marks it as stale.
    if (!m_anfaenge.isEmpty())
        return;
    m_anfaenge.resize(m_anzahl);
    int p = 0;
    for (int k = 0; k < m_anzahl; ++k) {
        m_anfaenge[k] = p;
        // Each line takes its length plus one for the '\n' after it, so the starts match offsets
        // in toPlainText().
        p += int(text(k).size()) + 1;
    }
}

int Vetlonanzeige::position(Stelle s) const
{
    // Clamping first maps a position out of range to the nearest valid offset.
    s = begrenzt(s);
    positionenBerechnen();
    return m_anfaenge[s.zeile] + s.spalte;
}

Vetlonanzeige::Stelle Vetlonanzeige::stelle(int position) const
{
    positionenBerechnen();
    const auto nach = std::upper_bound(m_anfaenge.cbegin(), m_anfaenge.cend(), std::max(0, position));
    const int zeile = int(nach - m_anfaenge.cbegin()) - 1;
    return begrenzt({zeile, position - m_anfaenge[zeile]});
}

Vetlonanzeige::Stelle Vetlonanzeige::begrenzt(Stelle s) const
{
    // The column may equal the line's length: the caret then stands after its last character.
    s.zeile = std::clamp(s.zeile, 0, m_anzahl - 1);
    s.spalte = std::clamp(s.spalte, 0, int(text(s.zeile).size()));
    return s;
}

// ---- caret and selection -------------------------------------------------------------------------

void Vetlonanzeige::stellenSetzen(Stelle anker, Stelle caret)
{
    anker = begrenzt(anker);
    caret = begrenzt(caret);
    const bool warAuswahl = hatAuswahl();
    const bool caretGeaendert = caret != m_caret;
    // Moving the caret with no selection before or after reports only cursorPositionChanged; a
    // selection change is reported only when the ordered range itself differs.
    const bool auswahlGeaendert = (anker != caret || warAuswahl)
                                  && (std::min(anker, caret) != std::min(m_anker, m_caret)
                                      || std::max(anker, caret) != std::max(m_anker, m_caret));
    m_anker = anker;
    m_caret = caret;
    caretNeuStarten();
    viewport()->update();
    if (caretGeaendert)
        emit cursorPositionChanged();
    if (auswahlGeaendert)
        emit selectionChanged();
    // copyAvailable fires only when having a selection flips.
    if (warAuswahl != hatAuswahl())
        emit copyAvailable(hatAuswahl());
}

void Vetlonanzeige::caretSetzen(Stelle stelle, bool auswahl)
{
    m_zielX = -1;
    // With auswahl the anchor stays and only the caret moves, extending the selection; otherwise
    // both move and the selection collapses.
    stellenSetzen(auswahl ? m_anker : stelle, stelle);
}

void Vetlonanzeige::auswahlSetzen(Stelle anker, Stelle caret)
{
    m_zielX = -1;
    stellenSetzen(anker, caret);
}

QString Vetlonanzeige::ausgewaehlterText() const
{
    const Stelle von = std::min(m_anker, m_caret);
    const Stelle bis = std::max(m_anker, m_caret);
    if (von.zeile == bis.zeile)
        return text(von.zeile).mid(von.spalte, bis.spalte - von.spalte);
    QString auswahl = text(von.zeile).mid(von.spalte);
    for (int k = von.zeile + 1; k < bis.zeile; ++k)
        auswahl += QLatin1Char('\n') + text(k);
    // Lines of a selection are joined with '\n', as in toPlainText().
    auswahl += QLatin1Char('\n') + text(bis.zeile).left(bis.spalte);
    return auswahl;
}

void Vetlonanzeige::selectAll()
{
    m_zielX = -1;
    const int letzte = m_anzahl - 1;
    // Selects from the very start to after the last character of the last line.
    stellenSetzen({}, {letzte, int(text(letzte).size())});
}

void Vetlonanzeige::copy() const
{
    // Without a selection the clipboard stays as it was.
    if (hatAuswahl())
        QApplication::clipboard()->setText(ausgewaehlterText());
}

Vetlonanzeige::Stelle Vetlonanzeige::wortGrenze(Stelle s, bool vorwaerts) const
{
    const QString& zeile = text(s.zeile);
    QTextBoundaryFinder f(QTextBoundaryFinder::Word, zeile);
    f.setPosition(s.spalte);
    const qsizetype p = vorwaerts ? f.toNextBoundary() : f.toPreviousBoundary();
    // Word boundaries are sought within the line only; when there is none, the caret goes to the
    // line's end or start, by direction.
    s.spalte = p < 0 ? (vorwaerts ? int(zeile.size()) : 0) : int(p);
    return s;
}

void Vetlonanzeige::caretNeuStarten()
{
    m_caretSichtbar = true;
    // Each phase lasts half the flash time: 1000 ms gives a toggle every 500 ms. Without focus, or
    // with a flash time of 0, the timer stops and the caret stays shown.
    const int blinken = QApplication::cursorFlashTime() / 2;
    if (hasFocus() && blinken > 0)
        m_blinken.start(blinken, this);
    else
        m_blinken.stop();
}

void Vetlonanzeige::setCursorWidth(int breite)
{
    if (breite == m_caretbreite)
        return;
    // The width is at least 1.
    m_caretbreite = std::max(1, breite);
    viewport()->update();
}

void Vetlonanzeige::setCursorHeight(int hoehe)
{
    if (hoehe == m_carethoehe)
        return;
    m_carethoehe = std::max(0, hoehe);
    viewport()->update();
}

void Vetlonanzeige::setZeilenumbruch(bool an)
{
    if (an == m_umbruch)
        return;
    m_umbruch = an;
    // Wrapped rows differ, so the layouts and the partial-line offset are dropped before the caret
    // is scrolled back into view.
    layoutVergessen();
    m_teilzeile = 0;
    bereicheAktualisieren();
    ensureCursorVisible();
    viewport()->update();
}

} // namespace vetlon
