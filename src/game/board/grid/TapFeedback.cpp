/*
 * Plays the cues for a tap that is turned down. The nudge already includes the sound but not the
 * haptic, so callers add the haptic themselves.
 */
#include "game/board/grid/TapFeedback.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {

void NudgeBobbin(BobbinParent& bobbin) {
    constexpr float JumpPower = 0.25f;
    bobbin.GetBobbinModel()->OpenJumpEffect(JumpPower);
    PlayRefusalSound();
}

void PlayRefusalSound() {
    AudioManager::Instance()->PlaySound(SoundName::NotTouchableBobbin);
}

void PlayRefusalHaptic() {
    HapticManager::Instance()->PlayWarning();
}

}  // namespace vintral
