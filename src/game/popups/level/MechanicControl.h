#pragma once

#include <span>
#include <string_view>

namespace vintral {

/// What the new-mechanic popup says about one obstacle.
struct MechanicControl {
    std::string_view header;
    std::string_view description;
    /// assets/clips/NAME.webp, recorded by tools/clips/NAME.play.
    std::string_view videoClip;
    float headerFontSize = 88;
    float descFontSize = 56;
};

/// In teaching order. Entry i is shown on the level whose id is entry i of RemoteManager's newMechanicsIds.
std::span<const MechanicControl> MechanicControls();
const MechanicControl& RainbowFabricMechanicControl();

}  // namespace vintral
