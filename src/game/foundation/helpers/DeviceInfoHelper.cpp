#include "game/foundation/helpers/DeviceInfoHelper.h"

#include "engine/core/Screen.h"

namespace vintral::DeviceInfoHelper {

bool IsTablet(engine::Vec2 pixels, float dpi) {
    constexpr float AssumedDpi = 160;
    constexpr float SmallestTabletInches = 7;
    const float diagonal = glm::length(pixels) / (dpi == 0 ? AssumedDpi : dpi);
    return diagonal >= SmallestTabletInches;
}

bool IsTablet() {
    // A window has no size in inches. It stands for a screen as wide as its shape gives at a large phone's height,
    // which makes 3:4 a tablet and 9:16 a phone however many pixels they have.
    constexpr float StandInHeightInches = 5.8f;
    const engine::Vec2 pixels = engine::Screen::Size();
    return IsTablet(pixels, pixels.y / StandInHeightInches);
}

}  // namespace vintral::DeviceInfoHelper
