/*
 * Tests the scroll helpers on a real list: centring a row, animating between rows, limits on
 * overscroll, snapping after a drag and hiding rows out of sight. The fixture builds a view over a
 * column of equal rows, and the tests attach a helper and compare positions worked out by hand.
 * Two scales are in play: Offset counts down from the top and goes negative above it, while
 * Position runs from 1 at the top to 0 at the bottom.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTest.h"
#include "game/pass/scroll/LimitedElasticScrollRect.h"
#include "game/pass/scroll/ScrollHandler.h"
#include "game/pass/scroll/ScrollItemVisibilityManager.h"
#include "game/pass/scroll/ScrollSnapper.h"

using namespace engine;
using namespace engine::ui;
using namespace vintral;

namespace {

constexpr float RowHeight = 100;
// Six rows fill the view, so 30 rows leave a range of 3000 - 600 = 2400, and lists of 4 or 1 have
// nothing to scroll.
constexpr float ViewHeight = 600;

}  // namespace

/// A view 600 tall over a column of rows 100 tall, the first at the top of the content.
class ScrollUtilitiesTest : public UiTest {
protected:
    template <class View = ScrollView>
    View& AddList(int rows) {
        Node& box = Box(canvas, {400, ViewHeight});
        auto& view = box.Add<View>();
        // Starts with no height; fitHeight below lets the layout grow it to the sum of its rows.
        Node& content = Box(box, {400, 0});
        RectOf(content).SetAnchors(Top, Top).SetPivot(Top).SetAnchored({});
        auto& layout = content.Add<StackLayout>(Flow::Column, 0);
        layout.fitHeight = true;
        for (int index = 0; index < rows; ++index) Box(content, {400, RowHeight});
        view.content = RectOf(content);
        // Lays the rows out now, because some tests read positions without running a step first.
        RebuildLayout(content);
        return view;
    }

    ScrollHandler& AddHandler(ScrollView& view) {
        auto& handler = view.node.Add<ScrollHandler>();
        handler.scrollRect = view;
        handler.tierContainer = view.content;
        return handler;
    }

    // Leaves the pointer pressed, so a test can read the overscroll before a release lets the view
    // spring back.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        for (int step = 1; step <= 10; ++step) MoveTo(from + (to - from) * (float(step) / 10));
    }
};

TEST_F(ScrollUtilitiesTest, ARowIsCentredByItsPositionInTheContent) {
    ScrollHandler& handler = AddHandler(AddList(30));
    // 3000 of content in 600 of view: row 10's middle at 1050 from the top, 300 below the view's middle.
    EXPECT_NEAR(handler.GetNormalizedPositionForTierCenter(10), 1 - (1000 - 250) / 2400.0f, 1e-5f);
    // Centring row 29 would need an offset of 2900 - 250 = 2650, beyond the 2400 there is.
    EXPECT_EQ(handler.GetNormalizedPositionForTierCenter(29), 0);  // past the end: clamped
    // Row 1 would need 100 - 250 = -150, above the top.
    EXPECT_EQ(handler.GetNormalizedPositionForTierCenter(1), 1);   // near the top: no scroll would centre it
    EXPECT_EQ(handler.GetNormalizedPositionForTierCenter(30), 0);  // no such child
    EXPECT_EQ(handler.GetNormalizedPositionForTierCenter(99), 0);
    EXPECT_EQ(handler.GetNormalizedPositionForTierCenter(-1), 1);  // before the first row: the top

    // Shifts tiers against children: tier 9 is now child 10, so the offset is again 1000 - 250 =
    // 750.
    handler.childOffset = 1;
    handler.SnapToTier(9);
    EXPECT_NEAR(handler.scrollRect->Position(), 1 - 750 / 2400.0f, 1e-5f);
}

TEST_F(ScrollUtilitiesTest, ContentShorterThanTheViewAlwaysRestsAtTheTop) {
    ScrollHandler& handler = AddHandler(AddList(4));
    // Without a range there is nothing to divide by, so the answer is the top for any row.
    for (int index : {0, 2, 3}) EXPECT_EQ(handler.GetNormalizedPositionForTierCenter(index), 1);
}

TEST_F(ScrollUtilitiesTest, AnimatingBetweenTiersEndsOnTheNewOne) {
    ScrollHandler& handler = AddHandler(AddList(30));
    handler.StartRoutine(handler.AnimateToTier(10, 20, 0.5f));
    Step(10);
    const float halfway = handler.scrollRect->Position();
    // Position falls as the view moves down, so halfway lies below tier 10's value, about 0.69,
    // and above tier 20's, about 0.27.
    EXPECT_LT(halfway, handler.GetNormalizedPositionForTierCenter(10));
    EXPECT_GT(halfway, handler.GetNormalizedPositionForTierCenter(20));
    Wait(0.5);
    EXPECT_NEAR(handler.scrollRect->Position(), handler.GetNormalizedPositionForTierCenter(20), 1e-5f);
}

TEST_F(ScrollUtilitiesTest, PullingPastAnEndStopsAtItsLimit) {
    auto& view = AddList<LimitedElasticScrollRect>(30);
    view.maxTopOverscroll = 50;
    view.maxBottomOverscroll = 10;
    Drag({0, 0}, {0, -280});  // down, past the top
    // The pull of 280 is held at the limit of 50 while the pointer is still down.
    EXPECT_NEAR(view.Offset(), -50, 0.01f);
    Release({0, -280});
    Wait(2);
    EXPECT_NEAR(view.Offset(), 0, 0.5f);  // springs back

    view.SetOffset(view.Range());
    Drag({0, 0}, {0, 280});  // up, past the bottom
    EXPECT_NEAR(view.Offset(), view.Range() + 10, 0.01f);
    // The limit also holds for an offset set from code: 2400 + 10 = 2410.
    view.SetOffset(1e6f);
    EXPECT_NEAR(view.Offset(), view.Range() + 10, 0.01f);
    view.SetPosition(0.5f);  // inside the ends, nothing changes
    EXPECT_NEAR(view.Position(), 0.5f, 1e-5f);
}

TEST_F(ScrollUtilitiesTest, APlainViewStretchesFurtherThanALimitedOne) {
    ScrollView& view = AddList(30);
    Drag({0, 0}, {0, -280});
    EXPECT_LT(view.Offset(), -50);
}

TEST_F(ScrollUtilitiesTest, ADragSettlesOnTheRowNearestTheMiddle) {
    ScrollView& view = AddList(30);
    auto& snapper = view.node.Add<ScrollSnapper>();
    Step();
    view.SetOffset(1010);  // row 13's middle is 40 below the view's, row 12's 60 above
    // Called directly rather than through a real drag, so the snap starts from exactly 1010.
    snapper.OnEndDrag();
    Wait(0.3);
    // The snapper spreads rows evenly by index over the range, 13 of 29 gaps, which is an offset
    // of about 1076; the handler's centring would give 1050.
    EXPECT_NEAR(view.Position(), 1 - 13 / 29.0f, 1e-4f);
}

TEST_F(ScrollUtilitiesTest, ASnapperOverOneRowRestsAtTheTop) {
    ScrollView& view = AddList(1);
    auto& snapper = view.node.Add<ScrollSnapper>();
    Step();
    snapper.OnEndDrag();
    Wait(0.3);
    // One row makes zero gaps, so the position cannot come from dividing by them.
    EXPECT_EQ(view.Position(), 1);
}

TEST_F(ScrollUtilitiesTest, RowsOutsideTheViewAndItsBufferAreHidden) {
    ScrollView& view = AddList(30);
    auto& manager = view.node.Add<ScrollItemVisibilityManager>();
    manager.viewport = RectOf(view.node);
    manager.scrollRect = view;
    std::vector<Ref<CanvasGroup>> groups;
    for (Node* row : view.content->node.Children()) {
        groups.push_back(row->Add<CanvasGroup>());
        row->Add<ScrollVisibilityItem>();
    }
    Step(2);
    const auto shown = [&] {
        std::vector<int> rows;
        for (size_t index = 0; index < groups.size(); ++index) {
            const CanvasGroup& group = *groups[index];
            // Hidden rows must also stop taking input, and shown ones must take it, so both flags
            // are checked against the alpha.
            EXPECT_EQ(group.interactable, group.alpha == 1);
            EXPECT_EQ(group.blocksInput, group.alpha == 1);
            if (group.alpha == 1) rows.push_back(int(index));
        }
        return rows;
    };
    // The view and 200 beyond its bottom: rows 0 to 7; row 8 starts exactly at the buffer's edge.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    view.SetOffset(1005);
    Step();
    // The view spans 1005 to 1605, or 805 to 1805 with the buffer: row 8 ends at 900 and row 18
    // starts at 1800, so both still overlap it.
    EXPECT_EQ(shown(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));

    manager.Register(groups[0]);  // twice
    EXPECT_EQ(manager.RegisteredCount(), 30);
    // A destroyed row must drop out of the manager's list by the next step.
    groups[12]->node.Destroy();
    Step();
    EXPECT_EQ(manager.RegisteredCount(), 29);
}
