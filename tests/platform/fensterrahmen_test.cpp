// Fitting an outer frame into a work area that need not start at 0,0.
#include <QRect>
#include <gtest/gtest.h>

#include "platform/gui/fensterrahmen.h"

namespace vetlon {
namespace {

TEST(Fensterrahmen, Einpassen)
{
    struct Fall {
        const char* name;
        QRect bereich, rahmen, erwartet;
    } faelle[] = {
        {"inside", {0, 0, 1280, 1000}, {20, 10, 720, 520}, {20, 10, 720, 520}},
        {"above", {0, 0, 1280, 1000}, {20, -50, 720, 520}, {20, 0, 720, 520}},
        {"left of it", {0, 0, 1280, 1000}, {-30, 10, 720, 520}, {0, 10, 720, 520}},
        {"reaches below", {0, 0, 1280, 1000}, {20, 700, 720, 520}, {20, 480, 720, 520}},
        {"reaches right", {0, 0, 1280, 1000}, {900, 10, 720, 520}, {560, 10, 720, 520}},
        {"taller", {0, 0, 1280, 1000}, {0, 100, 720, 1200}, {0, 0, 720, 1000}},
        {"wider", {0, 0, 1280, 1000}, {100, 0, 1500, 500}, {0, 0, 1280, 500}},
        // below a top panel: its bottom edge is the limit, not its height
        {"panel, reaches below", {0, 30, 1280, 970}, {20, 700, 720, 520}, {20, 480, 720, 520}},
        {"panel, above", {0, 30, 1280, 970}, {-5, -5, 720, 520}, {0, 30, 720, 520}},
        {"panel, taller", {0, 30, 1280, 970}, {0, 0, 720, 1200}, {0, 30, 720, 970}},
        // a second screen to the right
        {"second screen", {1920, 0, 1280, 1024}, {2000, 100, 720, 520}, {2000, 100, 720, 520}},
        {"second screen, reaches right", {1920, 0, 1280, 1024}, {3000, 100, 720, 520}, {2480, 100, 720, 520}},
        {"second screen, left of it", {1920, 0, 1280, 1024}, {1500, 100, 720, 520}, {1920, 100, 720, 520}},
        {"near the integer limits", {0, 0, 1280, 1000}, {2147482000, 0, 1000, 1}, {280, 0, 1000, 1}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(einpassen(f.rahmen, f.bereich), f.erwartet) << f.name;
}

} // namespace
} // namespace vetlon
