#pragma once

namespace vintral {

class BobbinParent;

/// The small jump and the sound of a bobbin that cannot leave.
void NudgeBobbin(BobbinParent& bobbin);
void PlayRefusalSound();
void PlayRefusalHaptic();

}  // namespace vintral
