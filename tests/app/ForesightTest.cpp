// How a playtest's win chooses a bobbin once the win streak's needles have spoiled the recorded solution.

#include <gtest/gtest.h>

#include "playtest/board/Foresight.h"

namespace {

using playtest::BoardView;

constexpr int Wall = -9;

/// Cells row by row from the top left: a colour, -1 for an empty cell or `Wall`; `open` lists those that can be
/// tapped. Each fabric is its runs from the front.
BoardView Board(const std::vector<int>& cells, const std::vector<int>& open, int places,
                const std::vector<std::vector<BoardView::Run>>& fabrics) {
    BoardView board;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        BoardView::Cell cell{.index = i, .color = cells[i] == Wall ? -1 : cells[i]};
        cell.tappable = std::ranges::find(open, i) != open.end();
        if (cells[i] == Wall) cell.marks = {"wall"};
        board.cells.push_back(cell);
    }
    board.slots.resize(places);
    board.fabrics = fabrics;
    return board;
}

TEST(ForesightTest, TheCarefulTapOpensTheWayToWhatTheFrontsWantWhereTheFrontsAloneFillTheRow) {
    // The front wants 1, whose bobbin lies under the 2; the 3 comes sooner in the fabric but opens nothing, and after
    // it the row of two has no room for both the 2 and the 1.
    const BoardView board = Board({2, 3, 1, Wall}, {0, 1}, 2, {{{1, 60}, {3, 60}, {2, 60}}});
    EXPECT_EQ(playtest::RankByTheFronts(board).front(), 1);
    EXPECT_EQ(playtest::RankTaps(board, 2, {}).front(), 0);
}

TEST(ForesightTest, ALockedFabricGivesNothingAndTheSolutionOrdersTapsThatKeepAsMuchRoom) {
    struct Case {
        const char* what;
        BoardView board;
        std::vector<int> plan;
        int best;
    };
    const Case cases[] = {
        {"the 0 at the locked front would fill the only place",
         [] {
             BoardView board = Board({0, 1}, {0, 1}, 1, {{{0, 60}}, {{1, 20}, {1, 40}}});
             board.lockedFabrics = {0};
             return board;
         }(),
         {},
         1},
        {"the same without the lock", Board({0, 1}, {0, 1}, 1, {{{0, 60}}, {{2, 20}, {1, 40}}}), {}, 0},
        {"two alike, the solution's first", Board({0, 0, Wall, Wall}, {0, 1}, 3, {{{0, 120}}}), {1, 0}, 1},
        {"the solution's first fills the row, the other does not",
         Board({0, 1, Wall, Wall}, {0, 1}, 1, {{{1, 60}, {0, 60}}}),
         {0, 1},
         1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(playtest::RankTaps(c.board, 2, c.plan).front(), c.best) << c.what;
    }
}

TEST(ForesightTest, AHiddenBobbinIsNotCountedOnToDraw) {
    // Both are 0s, which the front wants; the first is hidden, so only the second is sure to draw.
    BoardView board = Board({0, 0}, {0, 1}, 1, {{{0, 60}}});
    board.cells[0].marks = {"hidden"};
    EXPECT_EQ(playtest::RankByTheFronts(board).front(), 0);
    EXPECT_EQ(playtest::RankTaps(board, 2, {}).front(), 1);
}

}  // namespace
