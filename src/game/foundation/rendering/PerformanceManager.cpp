/*
 * Applies a quality tier by setting the renderer's level and recording the tier in
 * PerformanceState; the low tier also adjusts the haptic setting.
 */
#include "game/foundation/rendering/PerformanceManager.h"

#include "engine/render/Renderer.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"

namespace vintral {

void PerformanceManager::ApplyLowQualitySettings() {
    Renderer::SetQualityLevel(0);
    PerformanceState = 0;
    DisabledHaptic();
}

void PerformanceManager::ApplyMediumQualitySettings() {
    Renderer::SetQualityLevel(1);
    PerformanceState = 1;
}

void PerformanceManager::ApplyHighQualitySettings() {
    Renderer::SetQualityLevel(1);
    PerformanceState = 2;
}

void PerformanceManager::DisabledHaptic() {
    constexpr std::string_view DoneKey = "HapticControl";
    if (Prefs::GetInt(DoneKey) == 1) return;
    // The mark is a saved pref, so later runs return above and leave HapticState alone.
    Prefs::SetInt(DoneKey, 1);
    PlayerData::HapticState.Set(1);
}

}  // namespace vintral
