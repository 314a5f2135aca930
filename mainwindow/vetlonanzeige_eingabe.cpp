// Keys and mouse of the display: caret movement, selecting and copying. The display is read
// only, so every other key is left to the window.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "mainwindow/vetlonanzeige.h"

namespace vetlon {

// Handles the keys that move the caret and returns false for any other, so keyPressEvent can pass
// those on. Shift keeps the anchor and so extends the selection; Ctrl makes Left and Right jump by
// words, and Home and End go to the start and end of the whole text. Horizontal moves forget the
// kept x; vertical moves reuse it.
bool Vetlonanzeige::navigieren(QKeyEvent* ereignis)
{
    const bool strg = ereignis->modifiers() & Qt::ControlModifier;
    const bool auswahl = ereignis->modifiers() & Qt::ShiftModifier;
    // The selection's ends in text order, since the anchor may lie after the caret.
    const Stelle von = std::min(m_anker, m_caret);
    const Stelle bis = std::max(m_anker, m_caret);
    const int letzte = m_anzahl - 1;
    Stelle ziel = m_caret;
    bool senkrecht = false;
    int schritte = 0;

    switch (ereignis->key()) {
    case Qt::Key_Left:
        // With a selection and no Shift, Left only collapses it to its start. Otherwise it steps
        // one UTF-16 unit, or two to stay out of a surrogate pair, and at column 0 goes to
        // {previous line, INT_MAX}, which stands for that line's end.
        if (hatAuswahl() && !auswahl)
            ziel = von;
        else if (strg)
            ziel = m_caret.spalte > 0 ? wortGrenze(m_caret, false) : Stelle{m_caret.zeile - 1, INT_MAX};
        else if (m_caret.spalte > 0)
            ziel.spalte -= QChar::isLowSurrogate(text(m_caret.zeile)[m_caret.spalte - 1].unicode())
                               && m_caret.spalte > 1 ? 2 : 1;
        else if (m_caret.zeile > 0)
            ziel = {m_caret.zeile - 1, INT_MAX};
        break;
    case Qt::Key_Right: {
        const int laenge = int(text(m_caret.zeile).size());
        // Mirrors Left: collapse to the end, word jump, one or two units over a surrogate pair, or
        // the next line's start.
        if (hatAuswahl() && !auswahl)
            ziel = bis;
        else if (strg)
            ziel = m_caret.spalte < laenge ? wortGrenze(m_caret, true) : Stelle{m_caret.zeile + 1, 0};
        else if (m_caret.spalte < laenge)
            ziel.spalte += QChar::isHighSurrogate(text(m_caret.zeile)[m_caret.spalte].unicode())
                               && m_caret.spalte + 1 < laenge ? 2 : 1;
        else if (m_caret.zeile < letzte)
            ziel = {m_caret.zeile + 1, 0};
        break;
    }
    case Qt::Key_Up:
        senkrecht = true;
        schritte = -1;
        break;
    case Qt::Key_Down:
        senkrecht = true;
        schritte = 1;
        break;
    // A page is as many visual lines as fit wholly into the view.
    case Qt::Key_PageUp:
        senkrecht = true;
        schritte = -sichtbareSichtzeilen();
        break;
    case Qt::Key_PageDown:
        senkrecht = true;
        schritte = sichtbareSichtzeilen();
        break;
    case Qt::Key_Home:
        ziel = strg ? Stelle{} : sichtzeilenRand(m_caret, false);
        break;
    case Qt::Key_End:
        ziel = strg ? Stelle{letzte, INT_MAX} : sichtzeilenRand(m_caret, true);
        break;
    default:
        return false;
    }

    if (senkrecht) {
        if (m_zielX < 0)
            m_zielX = caretX(m_caret);
        const int zielX = m_zielX;
        ziel = sichtzeileVerschieben(m_caret, schritte, zielX);
        // The top moves the same number of visual lines as the caret, counted from the first
        // visual line of the top line.
        if (std::abs(schritte) > 1) {
            // A page moves the view with the caret.
            const int erste = ersteSichtbareZeile();
            const Stelle oben = sichtzeileVerschieben({erste, 0}, schritte, 0);
            obenSetzen(oben.zeile, 0);
        }
        stellenSetzen(auswahl ? m_anker : ziel, ziel);
        m_zielX = zielX;
    } else {
        // Any other move starts a new goal x at the next Up or Down.
        m_zielX = -1;
        stellenSetzen(auswahl ? m_anker : ziel, ziel);
    }
    ensureCursorVisible();
    return true;
}

void Vetlonanzeige::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis == QKeySequence::SelectAll) {
        selectAll();
        ereignis->accept();
        return;
    }
    if (ereignis == QKeySequence::Copy) {
        copy();
        ereignis->accept();
        return;
    }
    // Keypad is dropped so keypad arrows count as plain arrows; Alt or Meta with an arrow goes to
    // the window.
    const Qt::KeyboardModifiers rest = ereignis->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier);
    if (rest == Qt::NoModifier && navigieren(ereignis)) {
        ereignis->accept();
        return;
    }
    // Ignored keys propagate to the parent widget.
    ereignis->ignore();
}

void Vetlonanzeige::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        ereignis->ignore();
        return;
    }
    const Stelle s = stelleBei(ereignis->position().toPoint());
    // Starts a drag that mouseMoveEvent continues until release; Shift extends from the old
    // anchor.
    m_ziehen = true;
    m_zielX = -1;
    stellenSetzen((ereignis->modifiers() & Qt::ShiftModifier) ? m_anker : s, s);
    ereignis->accept();
}

void Vetlonanzeige::ziehenNach(QPoint punkt)
{
    // The latest drag point is kept in m_ziehpunkt.
    m_ziehpunkt = punkt;
    const int hoehe = viewport()->height();
    // Outside the view the text rolls towards the mouse, line by line.
    if (punkt.y() < 0 || punkt.y() >= hoehe) {
        const Stelle s = sichtzeileVerschieben(m_caret, punkt.y() < 0 ? -1 : 1, m_zielX < 0 ? caretX(m_caret) : m_zielX);
        stellenSetzen(m_anker, s);
        ensureCursorVisible();
        // The check avoids restarting the timer on every move, which would keep pushing back its
        // 50 ms tick.
        if (!m_rollen.isActive())
            m_rollen.start(50, this);
        return;
    }
    m_rollen.stop();
    stellenSetzen(m_anker, stelleBei(punkt));
    ensureCursorVisible();
}

void Vetlonanzeige::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Only a drag begun by a left press in this view selects.
    if (!m_ziehen || !(ereignis->buttons() & Qt::LeftButton)) {
        ereignis->ignore();
        return;
    }
    ziehenNach(ereignis->position().toPoint());
    ereignis->accept();
}

void Vetlonanzeige::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        ereignis->ignore();
        return;
    }
    m_ziehen = false;
    m_rollen.stop();
    QClipboard* ablage = QApplication::clipboard();
    // Where the platform has a selection clipboard, the selected text goes there when the drag
    // ends.
    if (hatAuswahl() && ablage->supportsSelection())
        ablage->setText(ausgewaehlterText(), QClipboard::Selection);
    ereignis->accept();
}

void Vetlonanzeige::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        ereignis->ignore();
        return;
    }
    // The word under the mouse.
    const Stelle s = stelleBei(ereignis->position().toPoint());
    const QString& zeile = text(s.zeile);
    // Word characters are letters, digits and '_'. In "ab_c1 x" a click at column 2 grows the
    // range to 0..5, "ab_c1"; a click between two non-word characters selects nothing.
    const auto wortzeichen = [&](int i) { return i >= 0 && i < zeile.size() && (zeile[i].isLetterOrNumber() || zeile[i] == u'_'); };
    int anfang = s.spalte, ende = s.spalte;
    while (wortzeichen(anfang - 1))
        --anfang;
    while (wortzeichen(ende))
        ++ende;
    // Ends the drag so following moves do not replace the word selection.
    m_ziehen = false;
    auswahlSetzen(Stelle{s.zeile, anfang}, Stelle{s.zeile, ende});
    ereignis->accept();
}

} // namespace vetlon
