#pragma once

#include <string>

#include "game/kit/Widget.h"

namespace vintral {

/// The gold, silver or bronze disc with the number of one of the first three ranks, at the parent's left.
kit::Widget RankMedal(const kit::Widget& parent, int rank, std::string name);

}  // namespace vintral
