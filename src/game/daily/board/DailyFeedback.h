#pragma once

#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

/// Sounds and vibrations of the daily board, which play nothing when their service is missing from the scene.
namespace vintral::DailyPuzzleSystem {

inline void PlayDailySound(AudioName name) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(name);
}

template <class Preset>
void PlayDailyHaptic(Preset preset) {
    if (const Ref<HapticManager> haptics = HapticManager::Instance()) ((*haptics).*preset)();
}

}  // namespace vintral::DailyPuzzleSystem
