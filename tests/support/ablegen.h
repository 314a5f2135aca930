#pragma once
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

namespace vetlon {

// A drag that enters `ziel` at `p`, moves over it and drops there, as the platform delivers one.
// The drop is sent even after a refused move, so the drop's own guard is tried too. Whether the
// drop was taken.
inline bool ablegen(QWidget* ziel, QPoint p, const QMimeData& daten, Qt::DropAction art)
{
    QDragEnterEvent rein(p, art, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &rein);
    QDragMoveEvent ueber(p, art, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ueber);
    QDropEvent los(p, art, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
    return los.isAccepted();
}

} // namespace vetlon
