/*
 * Finds the family, style and size lists and the size field inside a QFontDialog by structure
 * alone, and checks each assumption before handing them out. Any mismatch gives an all-null
 * result, which schriftdialog takes as the sign to leave the dialog's insides alone.
 */
#include "dialogs/schriftdialogteile.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>

namespace vetlon {

namespace {

// True when some direct child line edit is read-only and hands its focus to `liste`; each of the
// family and style lists is expected to sit behind such a field.
bool hatFokusfeld(QFontDialog& dialog, const QListView* liste)
{
    for (const QLineEdit* feld : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (feld->isReadOnly() && feld->focusProxy() == liste)
            return true;
    return false;
}

// The first-column texts of the list's rows; empty when the list has no model.
QStringList eintraege(const QListView* liste)
{
    QStringList texte;
    const QAbstractItemModel* m = liste->model();
    for (int i = 0; m && i < m->rowCount(); ++i)
        texte << m->index(i, 0).data().toString();
    return texte;
}

} // namespace

Schriftdialogteile schriftdialogteile(QFontDialog& dialog)
{
    const QList<QListView*> listen = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
    if (listen.size() != 3)
        return {};
    Schriftdialogteile t{listen[0], listen[1], listen[2], nullptr};
    int zahlfelder = 0;
    for (QLineEdit* feld : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<const QIntValidator*>(feld->validator())) {
            t.groesse = feld;
            ++zahlfelder;
        }
    // The style list lists the styles of the face the family list has selected.
    const QString familie = t.familien->currentIndex().data().toString();
    // One number field, both focus fields, and a style list equal to the font database's styles of
    // the selected face; the last check tells the style list from the size list.
    if (zahlfelder != 1 || !hatFokusfeld(dialog, t.familien) || !hatFokusfeld(dialog, t.stile) || familie.isEmpty()
        || eintraege(t.stile) != QFontDatabase::styles(familie))
        return {};
    return t;
}

} // namespace vetlon
