/*
 * Punches a target's scale by the same strength on each axis.
 */
#include "game/kit/ScalePunch.h"

namespace vintral::kit {

Tween ScalePunch::Punch(NodeArg target) const {
    return tween::PunchScale(target, Vec3(punchStrength), punchDuration, punchVibrato, punchElasticity);
}

}  // namespace vintral::kit
