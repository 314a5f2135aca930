#pragma once
#include <QAbstractTextDocumentLayout>
#include <QPair>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>

namespace vetlon {

// What the editor's text asks its owner about a change that comes from the mouse, a drop or
// the clipboard, and around every event it handles.
class Textschutz {
public:
    virtual ~Textschutz() = default;
    // Runs `aenderung` and takes back what it did to a protected line.
    virtual void bewacht(const std::function<void()>& aenderung) = 0;
    // Whether `text`, as it arrived, may go in at `ziel`.
    virtual bool einfuegbar(const QTextCursor& ziel, const QString& text) = 0;
    // Whether the selection of `auswahl` may go (a drag that moves it elsewhere).
    virtual bool entfernbar(const QTextCursor& auswahl) = 0;
    // A middle click tried to put text onto a protected line.
    virtual void abgewiesen(const QTextCursor& ziel) = 0;
};

// Replaces the selection of `c` by `text` as one undo step. Whole lines that go in front of a
// line go in after the line above it, so that the line itself stays the block it is.
void zeilentreuEinsetzen(QTextCursor& c, const QString& text);

// Whether `c` breaks a line: LF, CR, the line and paragraph separators, vertical tab, form feed
// or next line.
bool istZeilenumbruch(QChar c);

// Every kind of line break (those characters, and CR LF) as LF: the file knows nothing but lines.
QString zeilenumbruecheVereinheitlichen(QString text);

// The editor's text: drops, middle clicks and pastes of the control itself ask the owner first
// and go in with plain line breaks; every event it handles runs under the owner's guard.
class Vetlontext : public QPlainTextEdit {
public:
    explicit Vetlontext(QWidget* parent);
    // Null while the owner is not (or no longer) there to ask.
    void setSchutz(Textschutz* schutz) { m_schutz = schutz; }

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* quelle) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool bewacht(const std::function<bool()>& f);
    void einsetzen(QTextCursor ziel, const QString& text, QTextCursor* quelle);
    bool eigeneAuswahl(const QDropEvent* e) const;
    bool ablegbar(const QDropEvent* e);
    // The long lines in view that reach into `clip`, each with its top left corner.
    QList<QPair<QTextBlock, QPointF>> langeZeilenImBild(const QRect& clip) const;
    void langeZeileMitCaret(QPainter& p, const QTextBlock& b, QPointF oben, const QRect& clip,
                            const QAbstractTextDocumentLayout::PaintContext& kontext);

    Textschutz* m_schutz = nullptr;
};

} // namespace vetlon
