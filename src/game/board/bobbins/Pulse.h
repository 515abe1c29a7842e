#pragma once

#include "game/Game.h"

namespace vintral {

/// Scales the node to `peak`, then to `rest`.
inline Tween Pulse(Node& node, Vec3 peak, float riseSeconds, Vec3 rest, float fallSeconds) {
    return tween::Sequence(node)
        .Append(tween::Scale(node, peak, riseSeconds).Eased(Ease::InOutSine))
        .Append(tween::Scale(node, rest, fallSeconds).Eased(Ease::InOutSine));
}

/// To `peak` and back to 1, taking `seconds` each way.
inline Tween Pulse(Node& node, float peak, float seconds) {
    return Pulse(node, Vec3(peak), seconds, Vec3(1), seconds);
}

}  // namespace vintral
