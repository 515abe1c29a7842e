#pragma once

#include "game/Game.h"

namespace vintral::CollectionSystem {

/// How the parts of the pack screens come and go.
inline constexpr float PopSeconds = 0.3f;

inline Tween PopIn(NodeArg target, float seconds = PopSeconds) {
    return tween::Scale(target, 1, seconds).Eased(Ease::OutBack);
}

inline Tween PopOut(NodeArg target, float seconds = PopSeconds) {
    return tween::Scale(target, 0, seconds).Eased(Ease::InBack);
}

}  // namespace vintral::CollectionSystem
