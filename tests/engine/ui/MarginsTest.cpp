#include "UiTest.h"
#include "engine/core/Screen.h"

using namespace engine;
using namespace engine::ui;

using MarginsTest = UiTest;

// 1600 x 900 fits a 3:4 picture of 675 x 900 pixels, 1899 units wide, with 462 and 463 pixels (1300 and 1302.5
// units) at the sides.
TEST_F(MarginsTest, OnlyBackgroundsOnTheScreensEdgeRunOnToTheWindowsEdge) {
    Screen::FitInto({1600, 900});
    Step();
    EXPECT_NEAR(WindowRect().min.x, -2249.3f, 1);
    EXPECT_NEAR(WindowRect().max.x, 2252, 1);
    EXPECT_EQ(WindowRect().min.y, CanvasRect().min.y);

    const struct {
        Vec2 size, position;
        bool fills;
        float left, right;
        float from = 0;
    } cases[] = {
        {{1899, 200}, {}, true, -2249.3f, 2252},             // a bar across the screen
        {{2000, 200}, {0, 300}, true, -2249.3f, 2252},       // or beyond its edges
        {{1000, 200}, {449.5f, 0}, true, -50, 2252},         // on one edge only
        {{800, 200}, {}, true, -400, 400},                   // a panel in the middle
        {{1899, 200}, {}, false, -949.5f, 949.5f},           // a bar that is not a background
        {{400, 200}, {-1600, 0}, true, -1800, -1400},        // a thing wholly in a margin
        {{1891, 200}, {4, 0}, true, -941.5f, 2252},          // a seam that stops short of the edge
        {{1891, 200}, {4, 0}, true, -2249.3f, 2252, 36},     // but by less than it may
        {{1800, 200}, {49.5f, 0}, true, -850.5f, 2252, 36},  // or by more
    };
    for (const auto& [size, position, fills, left, right, from] : cases) {
        Graphic& graphic = Box(canvas, size, position).Add<Graphic>();
        graphic.fillsMargins = fills;
        graphic.fillsFrom = from;
        const Rect drawn = graphic.DrawnRect();
        EXPECT_NEAR(drawn.min.x + position.x, left, 1) << size.x << " at " << position.x;
        EXPECT_NEAR(drawn.max.x + position.x, right, 1) << size.x << " at " << position.x;
        EXPECT_EQ(drawn.min.y, graphic.LocalRect().min.y);
    }

    Screen::FitInto({720, 960});
    Step();
    Graphic& bar = Box(canvas, {1899, 200}).Add<Graphic>();
    bar.fillsMargins = true;
    EXPECT_EQ(bar.DrawnRect(), bar.LocalRect());
}

// 540 x 1400 is taller than 9:20: a picture of 540 x 1200 pixels, 2532 units high, with 100 pixels (211 units) above
// and below.
TEST_F(MarginsTest, ATallWindowsBackgroundsRunOnAboveAndBelow) {
    Screen::FitInto({540, 1400});
    Step();
    EXPECT_NEAR(WindowRect().min.y, -1477, 1);
    EXPECT_NEAR(WindowRect().max.y, 1477, 1);
    EXPECT_EQ(WindowRect().min.x, CanvasRect().min.x);

    const struct {
        Vec2 size, position;
        bool fills;
        float bottom, top;
    } cases[] = {
        {{600, 2532}, {}, true, -1477, 1477},         // a background over the whole screen
        {{600, 400}, {0, 1066}, true, 866, 1477},     // a bar at the top
        {{600, 400}, {0, -1066}, true, -1477, -866},  // and one at the bottom
        {{600, 400}, {}, true, -200, 200},            // a panel in the middle
        {{600, 2532}, {}, false, -1266, 1266},        // not a background
    };
    for (const auto& [size, position, fills, bottom, top] : cases) {
        Graphic& graphic = Box(canvas, size, position).Add<Graphic>();
        graphic.fillsMargins = fills;
        const Rect drawn = graphic.DrawnRect();
        EXPECT_NEAR(drawn.min.y + position.y, bottom, 1) << size.y << " at " << position.y;
        EXPECT_NEAR(drawn.max.y + position.y, top, 1) << size.y << " at " << position.y;
    }
}
