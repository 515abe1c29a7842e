#pragma once

#include "engine/render/paint/Sprite.h"

namespace vintral {

/// One player, as a row of a list shows them.
struct TamselRowViewModel {
    int avatarId = 0;
    int frameId = 0;
    std::string username;
    /// 1-based.
    int level = 0;
    engine::Sprite badgeSprite;
};

}  // namespace vintral
