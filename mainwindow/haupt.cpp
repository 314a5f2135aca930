#include "mainwindow/haupt.h"

namespace vetlon {

TC_FORM_Haupt::TC_FORM_Haupt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("C_FORM_Haupt"));
    setWindowTitle(QStringLiteral("Vetlon"));
    resize(800, 600);
}

} // namespace vetlon
