#include <gtest/gtest.h>

#include "support/skriptdesktop.h"

namespace vetlon {
namespace {

// A text from the appointment file or the settings never opens a local path or a command.
TEST(Desktop, OeffnetNurWebUndMailAdressen)
{
    SkriptDesktop desktop;
    EXPECT_TRUE(desktop.adresseOeffnen(QStringLiteral("www.a.de/x")));
    EXPECT_TRUE(desktop.adresseOeffnen(QStringLiteral("mailto:a@b.de?subject=Hallo")));
    for (const char* boese : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "http://", "rm -rf ~",
                              "smb://server/freigabe"})
        EXPECT_FALSE(desktop.adresseOeffnen(QString::fromUtf8(boese))) << boese;
    EXPECT_EQ(desktop.geoeffnet,
              (QStringList{QStringLiteral("http://www.a.de/x"), QStringLiteral("mailto:a@b.de?subject=Hallo")}));
}

} // namespace
} // namespace vetlon
