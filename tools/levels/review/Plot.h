#pragma once

#include "levels/review/Review.h"

namespace levels {

/// An SVG chart of the grades, level by level.
std::string PlotDifficulty(const Grades& grades);

}  // namespace levels
