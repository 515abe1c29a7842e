/*
 * Checks Shuffle(), which trades the front group of a fabric, up to 20 knots of one colour, for as
 * many further back. It returns 1 and sets a flag on KnotManager when a swap starts, and 0 when
 * the rows do not allow one; the new order is read once the move has had time to finish.
 */
#include "game/board/fabrics/FabricTest.h"

namespace vintral {
namespace {

using KnotShuffleTest = FabricTest;

TEST_F(KnotShuffleTest, SwapsTheFrontGroupWithOneFurtherBack) {
    const auto hide = [](KnotHandlerData& data) { data.questionIndexes = {3, 4, 5, 6, 7}; };
    const auto layer = [](KnotHandlerData& data) { data.layeredFabricControlDataList = {{true, 4, 1}}; };
    const struct {
        const char* what;
        Runs before;
        std::function<void(KnotHandlerData&)> edit;
        int wanted;
        /// Empty when no swap may start.
        Runs after;
    } cases[] = {
        {"the wanted colour", {{0, 20}, {1, 20}, {2, 20}}, {}, 2, {{2, 20}, {1, 20}, {0, 20}}},
        {"a wanted colour that is absent", {{0, 20}, {1, 20}}, {}, 7, {{1, 20}, {0, 20}}},
        {"one block of a longer run, never like with like", {{0, 180}, {1, 20}}, {}, -1, {{1, 20}, {0, 180}}},
        {"a whole block may take hidden knots", {{0, 20}, {1, 20}}, hide, 1, {{1, 20}, {0, 20}}},
        {"part of a block may not", {{0, 15}, {1, 25}}, hide, 1, {}},
        {"too few knots behind", {{0, 8}, {1, 7}}, {}, 1, {}},
        {"a group of mixed colours", {{0, 20}, {1, 10}, {2, 10}}, {}, 1, {}},
        {"an upper layer", {{0, 20}, {1, 20}}, layer, 1, {}},
    };
    // In the long-run case the first 20 of 180 knots trade places with colour 1, which leaves 160
    // + 20 of colour 0 behind it. A wanted colour that is absent settles for another one.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The flag is shared and a swap sets it, so a leftover from one case would spoil the next.
        KnotManager::Instance()->SetForceShuffleDifferentColor(false);
        KnotHandler& fabric = AddFabric(test.before, test.edit);
        const Runs unchanged = RunsOf(fabric);
        EXPECT_EQ(fabric.Shuffle(test.wanted), test.after.empty() ? 0 : 1);
        EXPECT_EQ(KnotManager::Instance()->GetForceShuffleDifferentColor(), !test.after.empty());
        Wait(1);
        EXPECT_EQ(RunsOf(fabric), test.after.empty() ? unchanged : test.after);
    }
}

TEST_F(KnotShuffleTest, LeavesSwappedGarageRowsOnTheTable) {
    KnotHandler& fabric = AddFabric({{0, 20}, {2, 20}}, [](KnotHandlerData& data) {
        data.garageModeControls = {{4, {{BobbinColor::Blue, 5}}}};
    });
    // The garage's 20 blue (1) knots come out at row 4 and change places with the front block.
    ASSERT_EQ(fabric.Shuffle(1), 1);
    Wait(1);
    EXPECT_EQ(RunsOf(fabric), (Runs{{1, 20}, {0, 20}, {2, 20}}));
    for (const Ref<KnotsParent>& row : fabric.GetKnotParents()) EXPECT_EQ(row->node.Position().y, 0);
}

}  // namespace
}  // namespace vintral
