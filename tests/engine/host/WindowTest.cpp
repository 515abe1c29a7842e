/*
 * Checks how the picture is fitted and centred in windows of different shapes.
 */
#include <gtest/gtest.h>

#include "engine/host/Window.h"

using namespace engine;

TEST(WindowTest, ThePictureGetsMarginsOutsideItsRangeOfShapes) {
    // For 1920 by 1080 the width stops at 810, three quarters of the height, leaving (1920 - 810)
    // / 2 = 555 on each side.
    const struct {
        Vec2i window, origin, size;
    } cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{1920, 1080}, {555, 0}, {810, 1080}},
        {{360, 1000}, {0, 100}, {360, 800}},
        {{0, 0}, {0, 0}, {1, 1}},
    };
    for (const auto& [window, origin, size] : cases) {
        EXPECT_EQ(PictureArea::Fit(window).origin, origin);
        EXPECT_EQ(PictureArea::Fit(window).size, size);
    }
}
