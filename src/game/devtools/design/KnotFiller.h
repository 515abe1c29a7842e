#pragma once

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace vintral {

/// For level design: recolours the rows of knots below its node in blocks of four rows, one colour to a block.
class KnotFiller final : public Component {
public:
    /// The rows in a block of one colour, and the knots in each row.
    static constexpr int RowsInBlock = 4;
    static constexpr int KnotsInRow = 5;

    /// The colour of the first knot of every fourth row.
    void Read();
    void Shuffle();
    /// Colours the rows from `colors`, unless there are not four rows for each colour.
    void Fill();

    std::vector<BobbinColor> colors;
};

}  // namespace vintral
