/*
 * Builds the result display from the engine's record list and handles the display's mouse and
 * keys. vetlonausgabe hands the display an Ergebniszeilen source that reads each record's text and
 * colour from the list, and returns an identity index, so line k is record k. anzeigedokument
 * turns the display's lines back into a coloured QTextDocument, and datensatzVonAbsatz maps a line
 * to its record. Anzeigeereignisse filters the display and its viewport: the display handles a
 * mouse button first, and then the main window's callbacks run.
 */
#include "mainwindow/vetlonausgabe.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <numeric>

#include "evaluation/tabellen.h"

namespace vetlon {

std::uint32_t zeilenfarbe(const V_RD_VetlonM& r, const Anzeigetabelle<int>& blockfarbcode,
                          std::uint32_t schriftfarbe)
{
    // A code counts only from 1 up to the table size minus 1; 0 or any other value falls through
    // to the next choice. For example, r.farbe 0 with block code 3 gives V_IN_Farbtabelle[3], and
    // both 0 give schriftfarbe.
    const auto gueltig = [](int code) { return code > 0 && code < int(V_IN_Farbtabelle.size()); };
    if (gueltig(r.farbe))
        return V_IN_Farbtabelle[std::size_t(r.farbe)];
    if (gueltig(blockfarbcode[r.block]))
        return V_IN_Farbtabelle[std::size_t(blockfarbcode[r.block])];
    return schriftfarbe;
}

namespace {

// Characters that would break a record's line and so shift every later line against the index.
bool zeilenwechsel(char16_t u)
{
    // Besides CR and LF, these are the Unicode line and paragraph separators and the two code
    // points listed after them.
    return u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

// The result list as the display's lines, read from the list itself: each record's text in
// its colour. A text holding a line break is shown from a copy with blanks in its place; the
// list is read only within its bounds, as it may have been emptied for a new run already.
class Ergebniszeilen : public Anzeigequelle {
public:
    Ergebniszeilen(const QVector<V_RD_VetlonM>& liste, const Anzeigetabelle<int>& blockfarbcode, std::uint32_t schriftfarbe)
        : m_liste(liste), m_anzahl(int(liste.size())), m_blockfarbcode(blockfarbcode), m_schriftfarbe(schriftfarbe)
    {
        // Only texts that contain a break get a copy in m_einzeilig, keyed by record position. All
        // other texts are read straight from the list.
        for (int k = 0; k < m_anzahl; ++k) {
            const QString& t = liste[k].text;
            if (std::none_of(t.cbegin(), t.cend(), [](QChar c) { return zeilenwechsel(c.unicode()); }))
                continue;
            QString einzeilig = t;
            for (QChar& c : einzeilig)
                if (zeilenwechsel(c.unicode()))
                    c = u' ';
            m_einzeilig.insert(k, einzeilig);
        }
    }
    int anzahl() const override { return m_anzahl; }
    const QString& text(int zeile) const override
    {
        // A reference must be returned, so out-of-range rows get a static empty string that
        // outlives the call.
        static const QString leer;
        if (zeile < 0 || zeile >= m_liste.size())
            return leer;
        const auto ersetzt = m_einzeilig.constFind(zeile);
        // A stored copy wins over the list's text. For example, a record "a\nb" is shown as "a b".
        return ersetzt != m_einzeilig.cend() ? *ersetzt : m_liste[zeile].text;
    }
    QColor farbe(int zeile) const override
    {
        // Rows beyond the list fall back to the font colour.
        if (zeile < 0 || zeile >= m_liste.size())
            return farbeAusBgr(m_schriftfarbe);
        return farbeAusBgr(zeilenfarbe(m_liste[zeile], m_blockfarbcode, m_schriftfarbe));
    }

private:
    const QVector<V_RD_VetlonM>& m_liste;
    int m_anzahl;
    Anzeigetabelle<int> m_blockfarbcode;
    std::uint32_t m_schriftfarbe;
    QHash<int, QString> m_einzeilig;
};

} // namespace

Zeilenindex vetlonausgabe(Vetlonanzeige& anzeige, const QVector<V_RD_VetlonM>& liste,
                          const Anzeigetabelle<int>& blockfarbcode, std::uint32_t schriftfarbe)
{
    // The display holds the source through a shared pointer, but the source only refers to the
    // list.
    anzeige.quelleSetzen(std::make_shared<Ergebniszeilen>(liste, blockfarbcode, schriftfarbe));
    Zeilenindex index(liste.size());
    // The index has one entry per record, and entry k equals k. For example, 3 records give
    // {0,1,2}.
    std::iota(index.begin(), index.end(), 0);
    return index;
}

std::unique_ptr<QTextDocument> anzeigedokument(const Vetlonanzeige& anzeige)
{
    auto dokument = std::make_unique<QTextDocument>();
    // The document is only built for printing, so recording undo steps would be wasted work.
    dokument->setUndoRedoEnabled(false);
    dokument->setDefaultFont(anzeige.font());
    QTextCursor c(dokument.get());
    c.beginEditBlock();
    // Neighbouring lines of one colour go in as one text, so that the document handles a few
    // insertions instead of one per line.
    const int n = anzeige.zeilenanzahl();
    QString lauf;
    for (int i = 0; i < n;) {
        const QColor farbe = anzeige.zeilenfarbe(i);
        // j ends the run of lines sharing line i's colour. For example, colours A,A,B give one run
        // 0..1 and then one run 2..2.
        int j = i + 1;
        while (j < n && anzeige.zeilenfarbe(j) == farbe)
            ++j;
        QTextCharFormat format;
        format.setForeground(farbe);
        // A new document already holds one empty block, so the first run takes that block's format
        // and each later run opens a new block.
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), format);
        else
            c.setBlockCharFormat(format);
        lauf.clear();
        for (int k = i; k < j; ++k) {
            if (k > i)
                lauf += QChar::ParagraphSeparator;
            lauf += anzeige.zeilentext(k);
        }
        c.insertText(lauf, format);
        i = j;
    }
    c.endEditBlock();
    return dokument;
}

int datensatzVonAbsatz(const Zeilenindex& index, int absatz)
{
    // Any position outside the index, such as -1 or index.size(), gives -1.
    return (absatz >= 0 && absatz < index.size()) ? index[absatz] : -1;
}

} // namespace vetlon

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace vetlon {

Anzeigeereignisse::Anzeigeereignisse(Vetlonanzeige& anzeige, QObject* parent)
    : QObject(parent ? parent : &anzeige), m_anzeige(anzeige), m_viewport(anzeige.viewport())
{
    anzeige.installEventFilter(this);
    anzeige.viewport()->installEventFilter(this);
}

// For the right button, the copy command is first enabled or disabled by the current selection,
// then the context menu is aligned. For the left button, Ctrl+Alt moves, Ctrl alone changes only
// when aendernFrei returns true, and Alt alone opens the editor line. Every press ends with the
// caret callback.
void Anzeigeereignisse::mausGedrueckt(Qt::MouseButton knopf, Qt::KeyboardModifiers mod)
{
    if (knopf == Qt::LeftButton) {
        if (kalenderZeile)
            kalenderZeile();
    } else if (knopf == Qt::RightButton) {
        if (kopierenFreigeben)
            kopierenFreigeben(m_anzeige.hatAuswahl());
        if (kontextAbgleichen)
            kontextAbgleichen();
    }
    if (knopf == Qt::LeftButton) {
        const bool strg = mod & Qt::ControlModifier;
        const bool alt = mod & Qt::AltModifier;
        if (strg && alt) {
            if (verschieben)
                verschieben();
        } else if (strg && aendernFrei && aendernFrei()) {
            if (aendern)
                aendern();
        } else if (alt && editorZeile) {
            editorZeile();
        }
    }
    if (caret)
        caret();
}

bool Anzeigeereignisse::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Compared by the stored pointers: events also arrive while the display is torn down.
    const bool viewport = objekt == m_viewport;
    if (!viewport && objekt != &m_anzeige)
        return QObject::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // sendEvent delivers this same event to the viewport again, and it passes through this
        // filter once more. m_weiterleitung lets that second pass through to the display instead
        // of recursing.
        if (viewport && !m_weiterleitung) {
            // Let the display place the caret first, then act on the line it now stands on.
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            const Qt::MouseButton knopf = maus->button();
            const Qt::KeyboardModifiers mod = maus->modifiers();
            const bool druck = ereignis->type() == QEvent::MouseButtonPress;
            // The timer is stopped before the display moves the caret.
            if (druck && timerStoppen)
                timerStoppen();
            m_weiterleitung = true;
            QCoreApplication::sendEvent(objekt, ereignis);
            m_weiterleitung = false;
            if (druck) {
                mausGedrueckt(knopf, mod);
            } else {
                if (kopierenFreigeben)
                    kopierenFreigeben(m_anzeige.hatAuswahl());
                // A drag may have selected text: the caret takes its normal width again.
                if (caret)
                    caret();
            }
            // The event has already been delivered once by sendEvent, so its original delivery is
            // stopped.
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (viewport)
            QToolTip::hideText();
        break;
    case QEvent::KeyPress:
        if (!viewport) {
            auto* k = static_cast<QKeyEvent*>(ereignis);
            // Del is consumed whenever loeschenFrei allows deletion, even if no loeschen callback
            // is set. Otherwise it goes on to the display.
            if (k->key() == Qt::Key_Delete && loeschenFrei && loeschenFrei()) {
                if (loeschen)
                    loeschen();
                return true;
            }
            // Ctrl+R is swallowed here and never reaches the display.
            if (k->key() == Qt::Key_R && (k->modifiers() & Qt::ControlModifier))
                return true;
        }
        break;
    case QEvent::KeyRelease:
        if (!viewport) {
            auto* k = static_cast<QKeyEvent*>(ereignis);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // Every key release stops the timer, except Return or Enter while enterSchontTimer
            // returns true.
            if (timerStoppen && !(enter && enterSchontTimer && enterSchontTimer()))
                timerStoppen();
            // After a navigation key has moved the caret, the caret and calendar callbacks follow
            // the new line.
            switch (k->key()) {
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_End:
            case Qt::Key_Home:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (caret)
                    caret();
                if (kalenderZeile)
                    kalenderZeile();
                break;
            default:
                break;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace vetlon
