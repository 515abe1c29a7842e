/*
 * Checks how a window's size is split into a picture and its margins, held by Screen as static
 * state.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"

using namespace engine;

TEST(ScreenTest, ThePictureGetsMarginsOutsideItsRangeOfShapes) {
    const struct {
        Vec2i window, origin, size;
    } cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{1920, 1080}, {555, 0}, {810, 1080}},
        {{2560, 1080}, {875, 0}, {810, 1080}},
        {{360, 1000}, {0, 100}, {360, 800}},
        {{0, 0}, {0, 0}, {1, 1}},
    };
    // At 1920 by 1080 the width is capped at 1080 * 3/4 = 810, leaving (1920 - 810) / 2 = 555 on
    // each side.
    for (const auto& [window, origin, size] : cases) {
        Screen::FitInto(window);
        EXPECT_EQ(Screen::Origin(), origin);
        EXPECT_EQ(Screen::Size(), size);
        EXPECT_EQ(Screen::WindowSize(), glm::max(window, Vec2i(1)));
    }
    Screen::SetSize({540, 960});
    EXPECT_EQ(Screen::Origin(), Vec2i(0, 0));
    EXPECT_EQ(Screen::WindowSize(), Vec2i(540, 960));
}
