/*
 * Stores each switch as an integer under its prefix and key joined together.
 */
#include "game/devtools/TamselDebuggerPrefsManager.h"

#include <string>

#include "engine/store/Store.h"

namespace vintral::TamselDebuggerPrefsManager {

bool LoadFromPlayerPrefs(std::string_view prefsPrefix, std::string_view key, bool defaultValue) {
    // The default takes the same 1 or 0 form, so a missing entry passes through the same
    // comparison.
    return engine::Store::GetInt(std::string(prefsPrefix) + std::string(key), defaultValue ? 1 : 0) == 1;
}

void SaveToPlayerPrefs(std::string_view prefsPrefix, std::string_view key, bool value) {
    engine::Store::SetInt(std::string(prefsPrefix) + std::string(key), value ? 1 : 0);
    engine::Store::Flush();
}

}  // namespace vintral::TamselDebuggerPrefsManager
