#pragma once

#include "engine/ui/Tweens.h"

namespace vintral {

/// The way that the parts of a screen come and go.
inline engine::Tween SlideY(engine::NodeArg target, float anchoredY, float seconds) {
    return engine::tween::AnchoredY(target, anchoredY, seconds).Eased(engine::Ease::InOutBack);
}

}  // namespace vintral
