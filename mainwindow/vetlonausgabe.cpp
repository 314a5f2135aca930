#include "mainwindow/vetlonausgabe.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <numeric>
#include <utility>
#include <vector>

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

namespace {

// Characters that would open a new paragraph inside one record's line and so shift every later
// line against the index.
bool absatzwechsel(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\r' || u == u'\n' || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

// The lines of records [von, bis) as one text, one paragraph per record.
void laufTextBauen(QString& lauf, const QVector<V_RD_VetlonM>& liste, int von, int bis)
{
    qsizetype laenge = bis - von - 1;
    for (int k = von; k < bis; ++k)
        laenge += liste[k].text.size();
    lauf.clear();
    lauf.reserve(laenge);
    for (int k = von; k < bis; ++k) {
        if (k > von)
            lauf += QChar::ParagraphSeparator;
        const qsizetype anfang = lauf.size();
        lauf += liste[k].text;
        QChar* z = lauf.data();
        for (qsizetype p = anfang; p < lauf.size(); ++p)
            if (absatzwechsel(z[p]))
                z[p] = u' ';
    }
}

} // namespace

Zeilenindex vetlonausgabe(QTextDocument& dokument, const QVector<V_RD_VetlonM>& liste,
                          const std::array<int, 22>& blockfarbcode, std::uint32_t schriftfarbe)
{
    dokument.setUndoRedoEnabled(false);
    dokument.clear();
    Zeilenindex index(liste.size());
    std::iota(index.begin(), index.end(), 0);

    // Neighbouring records of one colour go in as one text: the document then handles a few
    // hundred insertions instead of one per line, each with its own format.
    QTextCursor c(&dokument);
    c.beginEditBlock();
    QString lauf;
    // One format object per colour, so that the document finds it again by its kept hash.
    std::vector<std::pair<std::uint32_t, QTextCharFormat>> formate;
    const auto formatFuer = [&formate](std::uint32_t farbe) -> const QTextCharFormat& {
        for (const auto& [f, format] : formate)
            if (f == farbe)
                return format;
        QTextCharFormat format;
        format.setForeground(farbeAusBGR(farbe));
        return formate.emplace_back(farbe, format).second;
    };
    const int n = int(liste.size());
    for (int i = 0; i < n;) {
        const std::uint32_t farbe = zeilenfarbe(liste[i], blockfarbcode, schriftfarbe);
        int j = i + 1;
        while (j < n && zeilenfarbe(liste[j], blockfarbcode, schriftfarbe) == farbe)
            ++j;
        const QTextCharFormat& format = formatFuer(farbe);
        // Every paragraph carries the colour also as its block format, so that the caret on an
        // empty line shows it.
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), format);
        else
            c.setBlockCharFormat(format);
        laufTextBauen(lauf, liste, i, j);
        c.insertText(lauf, format);
        i = j;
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

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace vetlon {

Anzeigeereignisse::Anzeigeereignisse(QPlainTextEdit& anzeige, QObject* parent)
    : QObject(parent ? parent : &anzeige), m_anzeige(anzeige), m_viewport(anzeige.viewport())
{
    anzeige.installEventFilter(this);
    anzeige.viewport()->installEventFilter(this);
}

void Anzeigeereignisse::mausGedrueckt(Qt::MouseButton knopf, Qt::KeyboardModifiers mod)
{
    if (knopf == Qt::LeftButton) {
        if (kalenderZeile)
            kalenderZeile();
    } else if (knopf == Qt::RightButton) {
        if (kopierenFreigeben)
            kopierenFreigeben(m_anzeige.textCursor().hasSelection());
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
        if (viewport && !m_weiterleitung) {
            // Let the display place the caret first, then act on the line it now stands on.
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            const Qt::MouseButton knopf = maus->button();
            const Qt::KeyboardModifiers mod = maus->modifiers();
            const bool druck = ereignis->type() == QEvent::MouseButtonPress;
            if (druck && timerStoppen)
                timerStoppen();
            m_weiterleitung = true;
            QCoreApplication::sendEvent(objekt, ereignis);
            m_weiterleitung = false;
            if (druck)
                mausGedrueckt(knopf, mod);
            else if (kopierenFreigeben)
                kopierenFreigeben(m_anzeige.textCursor().hasSelection());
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
            if (k->key() == Qt::Key_Delete && loeschenFrei && loeschenFrei()) {
                if (loeschen)
                    loeschen();
                return true;
            }
            if (k->key() == Qt::Key_R && (k->modifiers() & Qt::ControlModifier))
                return true;
        }
        break;
    case QEvent::KeyRelease:
        if (!viewport) {
            auto* k = static_cast<QKeyEvent*>(ereignis);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if (timerStoppen && !(enter && enterSchontTimer && enterSchontTimer()))
                timerStoppen();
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
