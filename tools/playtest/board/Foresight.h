#pragma once

#include <vector>

#include "playtest/board/BoardView.h"

namespace playtest {

/// The open cells, the best tap first, as a careful player ranks them. Each tap is tried a few taps ahead on a rough
/// model of the row, in which a landed bobbin draws the knots of its colour from the fronts of the fabrics that are not
/// locked, a full one leaves its place, and a freed cell opens the plain bobbins beside it to the top row of a board
/// `width` cells wide. A tap after which the row fills with nothing left to draw comes last; before it, those that
/// keep the most places free, in the order of `plan` (the recorded solution's cells), then the most knotted. A hidden
/// bobbin counts as one that draws nothing, for its colour is not known yet.
std::vector<int> RankTaps(const BoardView& board, int width, const std::vector<int>& plan);
/// The open cells, the colour that the fronts of the fabrics want soonest first, and no look further.
std::vector<int> RankByTheFronts(const BoardView& board);

}  // namespace playtest
