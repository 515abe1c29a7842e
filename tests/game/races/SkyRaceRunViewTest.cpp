/*
 * Checks the run view's crowd, progress and row arithmetic against worked numbers, without opening
 * the view or moving time. Two mappings turn a real head count into a number of figures for a
 * stage's progress, and the row and spread functions arrange figures. The last test walks the
 * table of platform layouts, which needs no view.
 */
#include "game/races/sky/SkyRaceRunView.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

/// The path view's arithmetic: how much of the field its crowd shows, and how it lines the crowd up.
class SkyRaceRunViewTest : public BoardTest {
protected:
    SkyRaceRunView& view = Node::Create("SkyRaceRunView").Add<SkyRaceRunView>();
};

// The rows fit 1 + 18 * ((real - 1) / 99)^exponent, rounded. For 50 real runners, 0.495^1.15 is
// 0.445 at the start, so 9.02 becomes 9; at the end 0.495^0.65 is 0.633, so 12.4 becomes 12.
TEST_F(SkyRaceRunViewTest, TheCrowdThinsSlowerLateInAStage) {
    struct Row {
        int real;
        int atStart;
        int halfway;
        int atEnd;
    };
    // The mapping's exponent falls from 1.15 to 0.65 over a stage, and halves round to even.
    for (const Row& row : {Row{100, 19, 19, 19},
                           {90, 17, 17, 18},
                           {80, 15, 16, 17},
                           {70, 13, 14, 15},
                           {60, 11, 12, 14},
                           {50, 9, 11, 12},
                           {40, 7, 9, 11},
                           {30, 5, 7, 9},
                           {20, 4, 5, 7},
                           {10, 2, 3, 5},
                           {5, 1, 2, 3},
                           {2, 1, 1, 2},
                           {1, 1, 1, 1}}) {
        EXPECT_EQ(view.MapRealToSimProgressive(row.real, 100, 19, 0), row.atStart) << row.real;
        EXPECT_EQ(view.MapRealToSimProgressive(row.real, 100, 19, 0.5f), row.halfway) << row.real;
        EXPECT_EQ(view.MapRealToSimProgressive(row.real, 100, 19, 1), row.atEnd) << row.real;
    }
    // An empty field still shows one figure, while the loss mapping below may reach 0.
    EXPECT_EQ(view.MapRealToSimProgressive(0, 100, 19, 1), 1);
    EXPECT_EQ(view.MapRealToSimProgressive(100, 100, 1, 0), 1);
}

TEST_F(SkyRaceRunViewTest, AfterALossOnlyTheOpponentsAreShown) {
    // No figure is kept for the player here, so the values fit 18 * (others / 99)^exponent: 50
    // others give 8.2, so 8, at the start and 11.55, so 12, at the end.
    const std::array others{99, 80, 50, 20, 10, 5, 1, 0};
    const std::array atStart{18, 14, 8, 3, 1, 1, 0, 0};
    const std::array atEnd{18, 16, 12, 6, 4, 3, 1, 0};
    for (size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(view.MapFailToSimOthersProgressive(others[i], 18, 0), atStart[i]) << others[i];
        EXPECT_EQ(view.MapFailToSimOthersProgressive(others[i], 18, 1), atEnd[i]) << others[i];
    }
    EXPECT_EQ(view.MapFailToSimOthersProgressive(500, 18, 0), 18);
    EXPECT_EQ(view.MapFailToSimOthersProgressive(50, 0, 0), 0);
}

TEST_F(SkyRaceRunViewTest, ProgressRunsFromTheStartAreaToTheLastPlatform) {
    EXPECT_FLOAT_EQ(view.GetProgress01ForIndex(-1, 4), 0);
    // Progress is (index + 1) / (steps - 1), which makes index 0 of 4 steps a third. Index 9 would
    // give 10/3 and is held at 1.
    EXPECT_FLOAT_EQ(view.GetProgress01ForIndex(0, 4), 1.0f / 3);
    EXPECT_FLOAT_EQ(view.GetProgress01ForIndex(1, 4), 2.0f / 3);
    EXPECT_FLOAT_EQ(view.GetProgress01ForIndex(2, 4), 1);
    EXPECT_FLOAT_EQ(view.GetProgress01ForIndex(9, 4), 1);
    // One step would divide by zero, so fewer than three steps count as no progress.
    for (const int steps : {0, 1, 2}) EXPECT_FLOAT_EQ(view.GetProgress01ForIndex(0, steps), 0) << steps;
}

TEST_F(SkyRaceRunViewTest, RowsWidenBehindThePlayerAndOnTheRewardPanel) {
    using Rows = std::vector<int>;
    EXPECT_EQ(SkyRaceRunView::BuildBowlingRows(18), (Rows{3, 4, 5, 6}));
    // Rows stop growing at 6 and the last takes the rest: 3 + 4 + 5 + 6 + 6 = 24, which leaves 1.
    EXPECT_EQ(SkyRaceRunView::BuildBowlingRows(25), (Rows{3, 4, 5, 6, 6, 1}));
    EXPECT_EQ(SkyRaceRunView::BuildBowlingRows(2), (Rows{2}));
    EXPECT_EQ(SkyRaceRunView::BuildBowlingRows(0), Rows{});
    // The reward rows end after the first row of 6, so only 20 of the 40 get a place.
    EXPECT_EQ(SkyRaceRunView::BuildRewardRows(40), (Rows{2, 3, 4, 5, 6}));
    EXPECT_EQ(SkyRaceRunView::BuildRewardRows(7), (Rows{2, 3, 2}));
}

TEST_F(SkyRaceRunViewTest, ARowNeverSpreadsWiderThanItsContainer) {
    // Six figures 40 apart would span 200, but only 100 - 32 = 68 is free on either side, so the
    // gap shrinks to 136 / 5 = 27.2.
    const std::vector<float> xs = SkyRaceRunView::DistributeCentered(6, 100, 32, 40);
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_FLOAT_EQ(xs.front(), -68);
    EXPECT_FLOAT_EQ(xs[1] - xs[0], 27.2f);
    EXPECT_FLOAT_EQ(xs.back(), 68);
    EXPECT_EQ(SkyRaceRunView::DistributeCentered(1, 100, 32, 40), std::vector<float>{0});
    EXPECT_EQ(SkyRaceRunView::DistributeCentered(3, 500, 32, 40), (std::vector<float>{-40, 0, 40}));
}

TEST_F(SkyRaceRunViewTest, EveryStepCountHasALayoutOfOnePlatformLess) {
    const SkyRaceStepLayout table = SkyRaceStepLayout::Shipped(-900, 400, 200);
    for (int steps = SkyRaceStepLayout::MinStepCount; steps <= SkyRaceStepLayout::MaxStepCount; ++steps) {
        const SkyRaceStepLayout::Layout* layout = nullptr;
        ASSERT_TRUE(table.TryGet(steps, layout)) << steps;
        // The count also bounds the indices below, so the active entries have to stand first in
        // the array.
        const auto active = std::ranges::count_if(layout->steps, &SkyRaceStepLayout::StepEntry::active);
        EXPECT_EQ(active, std::min(steps - 1, SkyRaceStepLayout::MaxSteps)) << steps;
        // The platforms climb from the start area to the finish point.
        for (int i = 1; i < active; ++i) {
            EXPECT_GT(layout->steps[static_cast<size_t>(i)].anchored.y,
                      layout->steps[static_cast<size_t>(i) - 1].anchored.y);
        }
        EXPECT_GT(layout->steps[0].anchored.y, -900);
        EXPECT_LT(layout->steps[static_cast<size_t>(active) - 1].anchored.y, 400);
    }
    const SkyRaceStepLayout::Layout* none = nullptr;
    EXPECT_FALSE(table.TryGet(9, none));
}

}  // namespace
}  // namespace vintral
