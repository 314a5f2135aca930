// Test entry point: a QApplication on the offscreen platform, so widget tests need no display.
#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/gui/anwendung.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The same faces and Qt texts as the program, so that sizes and texts are those a user sees.
    vetlon::anwendungEinrichten(app);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
