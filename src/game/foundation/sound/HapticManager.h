#pragma once

#include "game/foundation/Singleton.h"

namespace vintral {

/// Short vibrations as feedback for taps and board events.
class HapticManager final : public Singleton<HapticManager> {
public:
    void PlaySuccess() const;
    void PlayWarning() const;
    void PlayFailure() const;
    void PlayLight() const;
    /// The same as PlayLight.
    void PlaySoft() const;
    void PlayMedium() const;
    void PlayHeavy() const;
    void PlayRigid() const;
    /// Every constant vibration has the same gentle strength; only `duration` counts.
    void PlayConstant(float amplitude, float frequency, float duration) const;

    /// Whether haptics play.
    bool hapticState = true;
};

}  // namespace vintral
