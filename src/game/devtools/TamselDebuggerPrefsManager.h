#pragma once

#include <string_view>

namespace vintral::TamselDebuggerPrefsManager {

/// The developer menu's own switches, kept as 1 or 0 straight in the engine's store. Anything but 1 reads as off.
bool LoadFromPlayerPrefs(std::string_view prefsPrefix, std::string_view key, bool defaultValue);
/// Reaches the disk at once, so that a switch survives a crash that the tester may be about to cause.
void SaveToPlayerPrefs(std::string_view prefsPrefix, std::string_view key, bool value);

/// The switch outside the categories that the level screen reads for its debug displays.
inline constexpr std::string_view GenericPrefsPrefix = "DebuggerGenericPrefs_";
inline constexpr std::string_view ShowDebugButtons = "ShowDebugButtons";

}  // namespace vintral::TamselDebuggerPrefsManager
