/*
 * Checks that adresseImText picks the address by prefix rank rather than by position, matches
 * prefixes in any letter case, and ends the address at the next blank.
 */
#include <gtest/gtest.h>

#include "dialogs/internetadresse.h"

namespace vetlon {
namespace {

TEST(AdresseImText, ErstesPraefixNachRangfolgeBisZumBlank)
{
    // Each pair holds an input text and the expected address; an empty expectation means no prefix
    // was found.
    const std::pair<const char*, const char*> faelle[] = {
        {"siehe www.a.de und https://b.de/x dann", "https://b.de/x"},
        {"HTTP://GROSS.DE/Pfad", "HTTP://GROSS.DE/Pfad"},
        {"ftp://f.de/a https://b.de", "https://b.de"},
        {"Info: Www.Beispiel.de", "Www.Beispiel.de"},
        {"nur ftp://f.de/datei.zip", "ftp://f.de/datei.zip"},
        {"keine Adresse", ""},
        {"", ""},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(adresseImText(QString::fromUtf8(text)), QString::fromUtf8(erwartet)) << text;
}

} // namespace
} // namespace vetlon
