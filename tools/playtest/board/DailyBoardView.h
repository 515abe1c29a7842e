#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "playtest/Playtest.h"

namespace playtest {

/// What is on the daily board at this moment. Its lists are empty while there is no daily board.
struct DailyBoardView {
    /// A column of the grid from its front: the colours and capacities of its bobbins.
    struct Column {
        std::vector<int> colors;
        std::vector<int> capacities;
        JSON_MEMBERS(colors, capacities)
    };
    struct Slot {
        /// -1 when it is empty.
        int color = -1;
        int knots = 0;
        int capacity = 0;
        bool revive = false;
        bool shown = false;
        JSON_MEMBERS(color, knots, capacity, revive, shown)
    };

    static DailyBoardView Read();

    std::vector<Column> columns;
    std::vector<Slot> slots;
    /// The colour of each picture column's front knot that may be taken, -1 for none, from the left.
    std::vector<int> fronts;
    int knotsLeft = 0;
    /// playing, won, out-of-space or failed.
    std::string state;
    JSON_MEMBERS(columns, slots, fronts, knotsLeft, state)
};

/// The daily board is up and takes taps.
bool DailyBoardTakesTaps();
/// Runs until no bobbin flies, no rope runs, no knot moves and no screen is on its way.
void SettleDaily(Playtest& play);
/// The column whose front bobbin's colour most fronts of the picture offer, the leftmost of equals; -1 when every
/// column is empty. Every shipped day is won by always tapping it.
int ChooseDailyColumn(const DailyBoardView& board);
/// A real press on the front bobbin of a grid column. It fails when the column has none, or something covers it.
void TapDailyColumn(Playtest& play, int column);

}  // namespace playtest
