#pragma once

#include <string_view>

#include "engine/core/Random.h"

namespace levels {

struct Draft;

/// Chooses the draft's palette, and lays it over its bobbins in the pattern of that name.
void ColorBobbins(Draft& draft, int colorCount, std::string_view pattern, engine::RandomGenerator& random);

}  // namespace levels
