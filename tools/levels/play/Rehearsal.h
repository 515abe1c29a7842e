#pragma once

#include <optional>

#include "levels/board/Draft.h"
#include "levels/fabric/Plan.h"

namespace levels {

struct Recipe;

/// Clears the draft's board on the real game, with a fabric for each colour so that no bobbin has to wait. This is how
/// the planner learns what the obstacles do without knowing their rules. Nothing when the play runs into a dead end.
std::optional<Plan> Rehearse(const Recipe& recipe, const Draft& draft, engine::RandomGenerator& random);

}  // namespace levels
