#pragma once

#include "game/boosters/BaseBooster.h"

namespace vintral {

/// Swaps the front knots of every fabric for others, steering towards the colours that wait in the slots.
/// It is instant: it is the active booster only inside its own tap.
class ShuffleBooster final : public BaseBooster {
public:
    ShuffleBooster() : BaseBooster(BoosterId::Shuffle) {}

    void OnTap() override;
    void ApplyBoost() override;
    void RemoveBoost(bool /*isConsumeUse*/) override {}
    void StartTutorial() override;

private:
    void ShuffleKnotIds();
    void TutorialInvoke();
    void SetTouchManagerShouldUpdateWorkInvoke();

    bool _isTutorialShuffle = false;
};

}  // namespace vintral
