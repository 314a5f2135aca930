// The editor's text control: the roads into the text that bypass the keyboard (drop, middle
// click, the control's own paste) and the guard around every event it handles.
#include "editing/vetlontext.h"
#include "editing/langezeile.h"
#include "editing/trennzeichen.h"
#include "platform/gui/zwischenablage.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>

namespace vetlon {

namespace {

// Marks the text of a drag that starts in this control: which selection it carries. A drop
// that moves it removes exactly that selection.
const QString kAuswahlFormat = QStringLiteral("application/x-vetlon-auswahl");

QByteArray auswahlKennung(const QTextCursor& c)
{
    return QByteArray::number(c.selectionStart()) + ' ' + QByteArray::number(c.selectionEnd());
}

// The selections of `kontext` as ranges of the block `b`, as Qt's own paint loop takes them.
QList<QTextLayout::FormatRange> auswahlImBlock(const QTextBlock& b,
                                               const QAbstractTextDocumentLayout::PaintContext& kontext)
{
    QList<QTextLayout::FormatRange> r;
    const int anfang = b.position(), laenge = b.length();
    for (const QAbstractTextDocumentLayout::Selection& s : kontext.selections) {
        const int von = s.cursor.selectionStart() - anfang, bis = s.cursor.selectionEnd() - anfang;
        if (von < laenge && bis > 0 && bis > von) {
            r << QTextLayout::FormatRange{von, bis - von, s.format};
        } else if (!s.cursor.hasSelection() && s.format.hasProperty(QTextFormat::FullWidthSelection)
                   && b.contains(s.cursor.position())) {
            // A full-width selection needs only a place: it takes in that place's line.
            const QTextLine zeile = b.layout()->lineForTextPosition(s.cursor.position() - anfang);
            QTextLayout::FormatRange f{zeile.textStart(), zeile.textLength(), s.format};
            if (f.start + f.length == laenge - 1)
                ++f.length;  // with the line break
            r << f;
        }
    }
    return r;
}

} // namespace

bool istZeilenumbruch(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
    case u'\v':
    case u'\f':
    case 0x85:
        return true;
    default:
        return false;
    }
}

QString zeilenumbruecheVereinheitlichen(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text)
        if (istZeilenumbruch(c))
            c = u'\n';
    return text;
}

void zeilentreuEinsetzen(QTextCursor& c, const QString& text)
{
    const int von = c.selectionStart(), bis = c.selectionEnd();
    const bool vorZeile = bis > 0 && c.document()->findBlock(bis).position() == bis;
    c.beginEditBlock();
    if (text.endsWith(u'\n') && vorZeile) {
        // The text ends in front of a line: the line break above that line stays, the text goes
        // in before it (a document gives a split line's block to its first part).
        if (von < bis) {
            c.setPosition(von);
            c.setPosition(bis - 1, QTextCursor::KeepAnchor);
            c.insertText(text.chopped(1));
        } else {
            c.setPosition(bis - 1);
            c.insertText(u'\n' + text.chopped(1));
        }
        c.setPosition(von + int(text.size()));
    } else {
        c.insertText(text);
    }
    c.endEditBlock();
}

Vetlontext::Vetlontext(QWidget* parent) : QPlainTextEdit(parent)
{
    // The document reports a change before its layout takes it up.
    connect(document(), &QTextDocument::contentsChange, this, [this](int von, int, int dazu) {
        langeZeilenBehalten(*document(), von, von + dazu);
    });
}

bool Vetlontext::bewacht(const std::function<bool()>& f)
{
    if (!m_schutz)
        return f();
    bool r = false;
    m_schutz->bewacht([&] { r = f(); });
    return r;
}

bool Vetlontext::event(QEvent* e)
{
    return bewacht([&] { return QPlainTextEdit::event(e); });
}

bool Vetlontext::viewportEvent(QEvent* e)
{
    return bewacht([&] { return QPlainTextEdit::viewportEvent(e); });
}

bool Vetlontext::canInsertFromMimeData(const QMimeData* quelle) const { return quelle && quelle->hasText(); }

QMimeData* Vetlontext::createMimeDataFromSelection() const
{
    // The selection as the document holds it (a line break between lines is a paragraph
    // separator there), without the conversions of a rich-text copy.
    const QTextCursor c = textCursor();
    auto* m = new QMimeData;
    editortextAblegen(*m, c.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    m->setData(kAuswahlFormat, auswahlKennung(c));
    return m;
}

void Vetlontext::einsetzen(QTextCursor ziel, const QString& text, QTextCursor* quelle)
{
    bewacht([&] {
        ziel.beginEditBlock();
        if (quelle)
            quelle->removeSelectedText();
        zeilentreuEinsetzen(ziel, zeilenumbruecheVereinheitlichen(text));
        ziel.endEditBlock();
        setTextCursor(ziel);
        ensureCursorVisible();
        return true;
    });
}

void Vetlontext::insertFromMimeData(const QMimeData* quelle)
{
    // Paste and the control's own insertions: the caret stands where the text goes.
    if (!canInsertFromMimeData(quelle))
        return;
    const QString text = editortextAus(quelle);
    if (m_schutz && !m_schutz->einfuegbar(textCursor(), text))
        return;
    einsetzen(textCursor(), text, nullptr);
}

bool Vetlontext::eigeneAuswahl(const QDropEvent* e) const
{
    const QTextCursor c = textCursor();
    return e->dropAction() == Qt::MoveAction && c.hasSelection()
           && e->mimeData()->data(kAuswahlFormat) == auswahlKennung(c);
}

bool Vetlontext::ablegbar(const QDropEvent* e)
{
    const QMimeData* m = e->mimeData();
    if (!canInsertFromMimeData(m))
        return false;
    if (!m_schutz)
        return true;
    const QTextCursor ziel = cursorForPosition(e->position().toPoint());
    if (eigeneAuswahl(e)) {
        const QTextCursor quelle = textCursor();
        // Onto itself nothing moves; away from a protected line nothing may go.
        if (ziel.position() >= quelle.selectionStart() && ziel.position() <= quelle.selectionEnd())
            return false;
        if (!m_schutz->entfernbar(quelle))
            return false;
    }
    return m_schutz->einfuegbar(ziel, editortextAus(m));
}

void Vetlontext::dragEnterEvent(QDragEnterEvent* e)
{
    QPlainTextEdit::dragEnterEvent(e);
    // Where the text may go is decided while it moves over the lines.
    if (m_schutz && canInsertFromMimeData(e->mimeData()))
        e->acceptProposedAction();
}

void Vetlontext::dragMoveEvent(QDragMoveEvent* e)
{
    QPlainTextEdit::dragMoveEvent(e);  // the drop caret
    if (!m_schutz)
        return;
    if (ablegbar(e))
        e->acceptProposedAction();
    else
        e->ignore();
}

void Vetlontext::dropEvent(QDropEvent* e)
{
    if (!m_schutz) {
        QPlainTextEdit::dropEvent(e);
        return;
    }
    // The control's own drop is given up: it asks only whether the caret's line is writable.
    // (Let the base class end its drag state first without inserting anything.)
    QDragLeaveEvent weg;
    QPlainTextEdit::dragLeaveEvent(&weg);
    if (!ablegbar(e)) {
        e->ignore();
        return;
    }
    QTextCursor quelle = textCursor();
    const bool verschieben = eigeneAuswahl(e);
    einsetzen(cursorForPosition(e->position().toPoint()), editortextAus(e->mimeData()), verschieben ? &quelle : nullptr);
    e->setDropAction(verschieben ? Qt::MoveAction : Qt::CopyAction);
    e->accept();
    setFocus();
}

// Qt paints the text. A long line's layout stands aside meanwhile, where Qt finds nothing of it
// in view (its draw() would draw every glyph of the line), and the line is drawn afterwards as
// far as it is in view.
void Vetlontext::paintEvent(QPaintEvent* e)
{
    const QList<QPair<QTextBlock, QPointF>> lang = langeZeilenImBild(e->rect());
    {
        QList<QTextBlock> bloecke;
        for (const auto& [b, oben] : lang)
            bloecke << b;
        const LangeZeilenAbseits abseits(bloecke);
        QPlainTextEdit::paintEvent(e);
    }
    if (lang.isEmpty())
        return;
    QPainter p(viewport());
    // Where Qt paints: the update area, without the margin right of the text.
    QRect clip = e->rect();
    const qreal breite = document()->documentLayout()->documentSize().width();
    p.setBrushOrigin(contentOffset());
    clip.setRight(std::min(clip.right(), int(contentOffset().x() + std::max(qreal(viewport()->width()), breite)
                                             - document()->documentMargin() + cursorWidth())));
    p.setClipRect(clip);
    const QAbstractTextDocumentLayout::PaintContext kontext = getPaintContext();
    p.setPen(kontext.palette.text().color());
    for (const auto& [b, oben] : lang)
        langeZeileMitCaret(p, b, oben, clip, kontext);
}

QList<QPair<QTextBlock, QPointF>> Vetlontext::langeZeilenImBild(const QRect& clip) const
{
    QList<QPair<QTextBlock, QPointF>> r;
    QPointF oben = contentOffset();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF flaeche = blockBoundingRect(b).translated(oben);
        if (b.isVisible() && istLangeZeile(b) && flaeche.bottom() >= clip.top() && flaeche.top() <= clip.bottom())
            r.append({b, oben});
        oben.ry() += flaeche.height();
        if (oben.y() > viewport()->height())
            break;
    }
    return r;
}

void Vetlontext::langeZeileMitCaret(QPainter& p, const QTextBlock& b, QPointF oben, const QRect& clip,
                                    const QAbstractTextDocumentLayout::PaintContext& kontext)
{
    QTextLayout* layout = b.layout();
    const bool editierbar = !isReadOnly();
    int caret = kontext.cursorPosition;
    const bool caretHier = (editierbar || (textInteractionFlags() & Qt::TextSelectableByKeyboard))
                           && caret >= b.position() && caret < b.position() + b.length();
    QList<QTextLayout::FormatRange> auswahl = auswahlImBlock(b, kontext);
    // The overwrite caret is the character under it in reversed colours, as Qt shows it.
    const bool blockcaret = caretHier && overwriteMode() && caret != b.position() + b.length() - 1;
    if (blockcaret) {
        QTextLayout::FormatRange f{caret - b.position(), 1, {}};
        f.format.setForeground(palette().base());
        f.format.setBackground(palette().text());
        auswahl << f;
    }
    langeZeileZeichnen(p, b, oben, auswahl, clip);
    if (editierbar && caret < -1 && !layout->preeditAreaText().isEmpty())
        caret = layout->preeditAreaPosition() - (caret + 2);  // the input method's caret
    else if (caretHier && !blockcaret)
        caret -= b.position();
    else
        return;
    layout->drawCursor(&p, oben, caret, cursorWidth());
}

void Vetlontext::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_schutz || e->button() != Qt::MiddleButton || !gibtAuswahl()) {
        QPlainTextEdit::mouseReleaseEvent(e);
        return;
    }
    // The selection clipboard goes in where the click was, when that line takes it.
    e->accept();
    const QMimeData* m = auswahlLesen();
    if (!canInsertFromMimeData(m))
        return;
    const QTextCursor ziel = cursorForPosition(e->position().toPoint());
    const QString text = editortextAus(m);
    if (m_schutz->einfuegbar(ziel, text))
        einsetzen(ziel, text, nullptr);
    else
        m_schutz->abgewiesen(ziel);
}

} // namespace vetlon
