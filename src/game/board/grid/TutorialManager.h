#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class Finger;
class FingerUi;

/// Shows the pointing fingers of the first two levels and of the booster tutorials, until the player taps.
class TutorialManager final : public Singleton<TutorialManager> {
public:
    void SetFinger(float position_x, float position_y, float position_z);
    void SetFingerUi(float position_x, float position_y, bool setResetEuler);
    /// The player has done what the finger showed.
    void TutorialControl();
    void Stop();
    bool IsTutorialActive() const { return _isTutorialActive; }

    Ref<Finger> finger;
    Ref<FingerUi> fingerUi;

private:
    void OnStart() override;

    bool _isTutorialActive = false;
};

}  // namespace vintral
