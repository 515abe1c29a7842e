#pragma once

#include "engine/core/Math.h"

namespace vintral::DeviceInfoHelper {

/// Seven inches or more across, and less than twice as long as wide. A `dpi` of 0 is one that is not known.
bool IsTablet(engine::Vec2 pixels, float dpi);
bool IsTablet();

}  // namespace vintral::DeviceInfoHelper
