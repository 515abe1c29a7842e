#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/paint/Sprite.h"

namespace vintral {

struct FrameAsset {
    int id = 0;
    engine::Sprite sprite;
    /// Behind the avatar.
    engine::Color backgroundColor;
    /// Every player may use it.
    bool availableByDefault = false;
    bool isShineEnabled = false;
};

/// The frames round players' pictures. Their ids run from 0 with no gaps.
struct FramesConfig {
    static FramesConfig Shipped();

    std::vector<FrameAsset> frames;
};

}  // namespace vintral
