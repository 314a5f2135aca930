#include "dialogs/schriftdialog.h"

#include <QFontDialog>
#include <QPointer>

namespace vetlon {

QFont unveraenderteStileBehalten(const QFont& start, const QFont& gezeigt, const QFont& gewaehlt)
{
    if (gewaehlt == gezeigt)
        return start;
    QFont f = gewaehlt;
    if (gewaehlt.weight() == gezeigt.weight())
        f.setWeight(start.weight());
    if (gewaehlt.style() == gezeigt.style())
        f.setStyle(start.style());
    if (gewaehlt.underline() == gezeigt.underline())
        f.setUnderline(start.underline());
    if (gewaehlt.strikeOut() == gezeigt.strikeOut())
        f.setStrikeOut(start.strikeOut());
    return f;
}

std::optional<QFont> schriftdialog(QWidget* eltern, const QFont& start, const QString& titel)
{
    // On the heap: the program may end while the dialog is open, and its owner with it.
    const QPointer<QFontDialog> dialog = new QFontDialog(start, eltern);
    dialog->setWindowTitle(titel);
    // What the dialog shows of `start`: a face that lacks the stored style is shown in one it has.
    const QFont gezeigt = dialog->currentFont();
    const bool ok = dialog->exec() == QDialog::Accepted && dialog;
    const QFont gewaehlt = ok ? dialog->selectedFont() : QFont();
    delete dialog.data();
    if (!ok)
        return std::nullopt;
    return unveraenderteStileBehalten(start, gezeigt, gewaehlt);
}

} // namespace vetlon
