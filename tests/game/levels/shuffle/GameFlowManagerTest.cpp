/*
 * Fills a board's fabric with knots from a list of ids, shuffles it and counts what is left of
 * each id.
 */
#include "game/board/fabrics/KnotHandler.h"
#include "game/levels/shuffle/GameFlowManager.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using GameFlowManagerTest = BoardTest;

TEST_F(GameFlowManagerTest, FillsWholeBlocksAndShufflesThemWithoutLosingAKnot) {
    BuildGrid(R"("gridWidth":1,"gridHeight":1,"bobbinIds":[0])");
    const KnotHandler& fabric = *Scenes::Find<KnotHandler>();
    GameFlowManager::FillKnotHandler({1, 2}, fabric.GetKnotParents());
    EXPECT_TRUE(WasLogged("Required knot line count: 8"));
    EXPECT_EQ(fabric.GetFirstKnotId(), 0);

    GameFlowManager::FillKnotHandler({1, 2, 3}, fabric.GetKnotParents());
    GameFlowManager::ShuffleLevel();
    std::map<int, int> knots;
    // Counting by id leaves the order out, so the check holds for whatever order the shuffle
    // gives, as long as the 60 knots are still 20 of each id.
    for (const Ref<Knot>& knot : fabric.GetKnots()) ++knots[knot->GetKnotId()];
    EXPECT_EQ(knots, (std::map<int, int>{{1, 20}, {2, 20}, {3, 20}}));
}

}  // namespace
}  // namespace vintral
