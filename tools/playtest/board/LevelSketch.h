#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// The text of a level file for a level written in a few words; docs/playtest.md has the notation.
///
///     row 0 1; row . 2?; fabric 0x3 2x3; fabric 1x3
std::string LevelFromSketch(int levelId, std::string_view sketch);

}  // namespace playtest
