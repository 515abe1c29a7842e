#pragma once

#include <string>

#include "engine/core/Math.h"

namespace vintral {

/// Reads the "WxH" of --size. Throws StartupError for anything else.
engine::Vec2i ParseSizeOption(const std::string& text);

}  // namespace vintral
