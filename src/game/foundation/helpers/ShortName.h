#pragma once

#include <string>

namespace vintral {

/// A name as the boards and lanes show it: its first `maxCharacters` characters and "..", when it is longer; nothing
/// for a limit below 1. It cuts between characters, never inside one.
std::string ShortName(const std::string& text, int maxCharacters);

}  // namespace vintral
