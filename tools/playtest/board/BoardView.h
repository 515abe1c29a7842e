#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Record.h"
#include "playtest/Playtest.h"

namespace playtest {

/// What is on the board at this moment. All its lists are empty while there is no level.
struct BoardView {
    struct Cell {
        int index = 0;
        /// -1 when no bobbin is shown.
        int color = -1;
        bool tappable = false;
        /// Those that hold of: wall, hidden, ice, locked, blocked, stuck, chained, key, boxed, bagged.
        std::vector<std::string> marks;
        JSON_MEMBERS(index, color, tappable, marks)
        bool operator==(const Cell&) const = default;
    };
    struct Slot {
        /// -1 when it is empty.
        int color = -1;
        int knots = 0;
        bool revive = false;
        JSON_MEMBERS(color, knots, revive)
        bool operator==(const Slot&) const = default;
    };
    /// Knots of one colour that follow each other.
    struct Run {
        int color = 0;
        int knots = 0;
        JSON_MEMBERS(color, knots)
        bool operator==(const Run&) const = default;
    };

    static BoardView Read();

    std::vector<Cell> cells;
    std::vector<Slot> slots;
    /// Those that are left, from left to right; each from its front.
    std::vector<std::vector<Run>> fabrics;
    /// The fabrics whose front row is locked, which give no knots until it opens.
    std::vector<int> lockedFabrics;
    JSON_MEMBERS(cells, slots, fabrics, lockedFabrics)
    bool operator==(const BoardView&) const = default;
};

bool BoardTakesTaps();
/// Runs until nothing on the board has moved for a moment and no check is pending.
void Settle(Playtest& play);
/// Where a finger aims, in Screen pixels.
engine::Vec2 CellPixel(int index);
engine::Vec2 SlotPixel(int index);

/// Real presses. They fail the script when the target is missing, off the screen, behind another bobbin or under a
/// part of the UI that takes input.
void TapCell(Playtest& play, int index);
void TapSlot(Playtest& play, int index);

}  // namespace playtest
