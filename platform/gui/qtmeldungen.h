#pragma once
#include <QMessageBox>
#include <optional>

#include "platform/meldungen.h"

class QWidget;

namespace vetlon {

// Message boxes with QMessageBox, German button labels, CR shown as line break.
class QtMeldungen : public Meldungen {
public:
    void ton(Ton ton) override;
    int zeigen(const Box& box) override;
};

// A plain message box (no minimise or maximise button) that comes up centred on the screen
// of the window it belongs to, or at a place of the caller's choice. The text is plain text.
class Meldungsfenster : public QMessageBox {
public:
    Meldungsfenster(Icon symbol, const QString& titel, const QString& text, QWidget* eltern);
    // The top-left corner of the frame, in place of the centre of the screen.
    void setzeLage(const QPoint& lage) { m_lage = lage; }
    // Where the frame came up; compared with its place when it closes, it tells whether the
    // user moved it.
    QPoint startlage() const { return m_start; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::optional<QPoint> m_lage;
    QPoint m_start;
};

} // namespace vetlon
