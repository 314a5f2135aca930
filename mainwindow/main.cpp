#include <QApplication>

#include "mainwindow/haupt.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vetlon"));
    vetlon::TC_FORM_Haupt haupt;
    haupt.show();
    return QApplication::exec();
}
