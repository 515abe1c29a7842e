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
    } cases[] = {
        {{1899, 200}, {}, true, -2249.3f, 2252},        // a bar across the screen
        {{2000, 200}, {0, 300}, true, -2249.3f, 2252},  // or beyond its edges
        {{1000, 200}, {449.5f, 0}, true, -50, 2252},    // on one edge only
        {{800, 200}, {}, true, -400, 400},              // a panel in the middle
        {{1899, 200}, {}, false, -949.5f, 949.5f},      // a bar that is not a background
        {{400, 200}, {-1600, 0}, true, -1800, -1400},   // a thing wholly in a margin
    };
    for (const auto& [size, position, fills, left, right] : cases) {
        Graphic& graphic = Box(canvas, size, position).Add<Graphic>();
        graphic.fillsMargins = fills;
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
