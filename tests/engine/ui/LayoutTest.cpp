/*
 * Checks where anchors, stacks, grids and tweens put rectangles, mostly by comparing positions
 * worked out by hand in canvas units. Each test builds boxes under the fixture's canvas, then lets
 * a step lay them out or calls RebuildLayout to have the result at once. Boxes are centred on
 * their parents unless anchored otherwise, so a position is measured from the middle with y
 * upward.
 */
#include "UiTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tweens.h"

using namespace engine;
using namespace engine::ui;

using LayoutTest = UiTest;

// At 750 x 1000 the canvas is 1899 x 2532 units, so its edges lie at 949.5 and 1266 from the
// centre. The margins of the stretched sheet go left, top, right, bottom. The resize must be
// reported once, however many steps follow.
TEST_F(LayoutTest, AnchorsFollowTheScreen) {
    RectTransform& corner = RectOf(Box(canvas, {100, 100})).SetAnchor(TopRight).SetAnchored({-60, -70});
    RectTransform& sheet = RectOf(Box(canvas, {})).Stretch({10, 20, 30, 40});
    int changes = 0;
    sheet.onSizeChanged.Subscribe(sheet, [&] { ++changes; });

    Screen::SetSize({750, 1000});
    Step(2);
    EXPECT_AT(corner.node.Position(), 1899 / 2.0f - 60, 1266 - 70);
    EXPECT_AT(corner.Anchored(), -60, -70);
    EXPECT_AT(sheet.WorldBounds().min, -1899 / 2.0f + 10, -1266 + 40);
    EXPECT_AT(sheet.WorldBounds().max, 1899 / 2.0f - 30, 1266 - 20);
    EXPECT_EQ(changes, 1);
}

// The small box's left edge is at 300 - 100 = 200, so the rect starts at 210. Under the large box,
// whose left edge is at -300, the same place is 510 from the anchor. With false, and in a copy,
// the 510 is kept and the place changes instead.
TEST_F(LayoutTest, ReparentingKeepsThePlaceOrTheAnchoredPosition) {
    Node& small = Box(canvas, {200, 200}, {300, 0});
    Node& large = Box(canvas, {600, 600});
    RectTransform& rect = RectOf(Box(small, {50, 50})).SetAnchor(Left).SetAnchored({10, 0});

    rect.node.SetParent(large);
    EXPECT_AT(rect.node.Position(), 210, 0);
    EXPECT_AT(rect.Anchored(), 510, 0);
    rect.node.SetParent(small, false);
    EXPECT_AT(rect.Anchored(), 510, 0);
    EXPECT_AT(RectOf(rect.node.Copy(large)).Anchored(), 510, 0);
}

TEST_F(LayoutTest, ARowSkipsInactiveDoomedAndExemptChildren) {
    auto& row = Box(canvas, {}).Add<StackLayout>(Flow::Row, 20);
    row.fitWidth = row.fitHeight = true;
    row.padding = 5;
    Node& first = Box(row.node, {100, 40});
    Node& second = Box(row.node, {200, 60});
    Node& exempt = Box(row.node, {900, 900}, {7, 7});
    exempt.Add<LayoutElement>().ignoreLayout = true;
    Box(row.node, {900, 900}).SetActive(false);
    Box(row.node, {900, 900}).Destroy();

    Step();
    // Two children count: 5 + 100 + 20 + 200 + 5 = 330 wide, and 60 + 2 * 5 = 70 high. The first
    // one's centre is at -165 + 5 + 50 = -110.
    EXPECT_AT(RectOf(row).Size(), 330, 70);
    EXPECT_AT(first.LocalPosition(), -110, 0);
    EXPECT_AT(exempt.LocalPosition(), 7, 7);

    second.SetAsFirstSibling();
    Step();
    EXPECT_AT(first.LocalPosition(), 110, 0);

    // A working row would close up around the one child left and bring it to 0; a disabled one
    // leaves it at 110.
    row.SetEnabled(false);
    second.SetActive(false);
    Step();
    EXPECT_AT(first.LocalPosition(), 110, 0);
}

// The row would put the child back at height 0 if it laid out on every step, so it may do so only
// when something has changed.
TEST_F(LayoutTest, AnIdleLayoutLeavesAMovingChildAlone) {
    auto& row = Box(canvas, {500, 100}).Add<StackLayout>(Flow::Row);
    Node& child = Box(row.node, {100, 100});
    Step();
    tween::AnchoredY(child, 80, 0.1f);
    Wait(0.3);
    EXPECT_AT(child.LocalPosition(), 0, 80);
}

TEST_F(LayoutTest, NestedLayoutsSettleAtOnceEvenWhenInactive) {
    auto& column = Box(canvas, {400, 0}).Add<StackLayout>(Flow::Column, 10);
    column.node.SetActive(false);
    column.fitHeight = column.stretchAcross = true;

    auto& grid = Box(column.node, {}).Add<GridLayout>(2, Vec2(100, 50), Vec2(10));
    grid.fitHeight = true;
    for (int i = 0; i < 3; ++i) Box(grid.node, {});
    auto& row = Box(column.node, {0, 80}).Add<StackLayout>(Flow::Row);
    Box(row.node, {150, 80});
    auto& filler = Box(row.node, {10, 80}).Add<LayoutElement>();
    filler.flexible = 1;
    filler.preferredSize.x = 0;

    RebuildLayout(column);
    // The grid's three cells take two lines, 50 + 10 + 50 = 110, and with the gap of 10 and the
    // row's 80 the column is 200 high. The second cell's centre is at 100 - 25 = 75; the third,
    // alone in its line, is centred. The filler gets 400 - 150 = 250.
    EXPECT_AT(RectOf(column).Size(), 400, 200);
    EXPECT_AT(grid.node.Child(1).Position(), 55, 75);
    EXPECT_AT(grid.node.Child(2).Position(), 0, 15);
    EXPECT_AT(RectOf(filler).Size(), 250, 80);
}

TEST_F(LayoutTest, AnAnchoredTweenAnswersToItsNodeAndToWhatWasNamed) {
    RectTransform& rect = RectOf(Box(canvas, {10, 10})).SetAnchor(Top).SetAnchored({5, -100});
    tween::AnchoredY(rect, 40, 0.1f).Relative();
    Wait(0.2);
    EXPECT_AT(rect.Anchored(), 5, -60);

    // Owned by the canvas, this tween must still end by way of the rect it moves or that rect's
    // node. A Tween turns false once it has ended.
    const Tween named = tween::Anchored(rect, {}, 1).OwnedBy(canvas);
    tween::Kill(rect);
    const Tween other = tween::Size(rect, {}, 1);
    tween::Kill(rect.node);
    EXPECT_FALSE(named || other);
}
