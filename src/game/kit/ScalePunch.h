#pragma once

#include "game/Game.h"

namespace vintral::kit {

/// How a screen punches the scale of what it reveals: how far on each axis, for how long, how many shakes and how
/// springy. A component that reveals things takes it as a base, with its own values.
struct ScalePunch {
    float punchStrength = 0.25f;
    float punchDuration = 0.35f;
    int punchVibrato = 1;
    float punchElasticity = 0.5f;

    Tween Punch(NodeArg target) const;
};

}  // namespace vintral::kit
