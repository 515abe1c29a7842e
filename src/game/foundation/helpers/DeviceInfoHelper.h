#pragma once

#include "engine/core/Math.h"

namespace vintral::DeviceInfoHelper {

/// Seven inches or more across. A `dpi` of 0 is one that is not known, and is taken as 160.
bool IsTablet(engine::Vec2 pixels, float dpi);
bool IsTablet();

}  // namespace vintral::DeviceInfoHelper
