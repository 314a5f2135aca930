#pragma once

class QFontDialog;
class QLineEdit;
class QListView;

namespace vetlon {

// The lists and the size field inside Qt's own font dialog. Qt names none of them, so they are
// found by what they are: its three list views as its direct children, in the order it makes
// them, the family and style lists each behind the read-only field that hands them its focus,
// and the size field as the line edit with a number validator.
struct Schriftdialogteile {
    QListView* familien = nullptr;
    QListView* stile = nullptr;
    QListView* groessen = nullptr;
    QLineEdit* groesse = nullptr;
};

// Empty members when the dialog is not built as expected (another Qt): then nothing may be
// changed inside it.
Schriftdialogteile schriftdialogteile(QFontDialog& dialog);

} // namespace vetlon
