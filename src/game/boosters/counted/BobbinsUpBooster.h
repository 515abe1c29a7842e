#pragma once

#include "game/boosters/BaseBooster.h"

namespace vintral {

class GridCell;

/// Lifts the whole grid for one move, so that a bobbin with no way out can be tapped.
class BobbinsUpBooster final : public BaseBooster {
public:
    BobbinsUpBooster() : BaseBooster(BoosterId::BobbinsUp) {}

    void OnTap() override;
    void ApplyBoost() override { TriggerBobbinsUpEffect(); }
    void RemoveBoost(bool isConsumeUse) override;
    void StartTutorial() override;

private:
    void TriggerBobbinsUpEffect();
    void TutorialInvoke() { OnTap(); }
    static bool IsCellValid(const GridCell& cell);
    static bool IsCellEligibleForEffect(const GridCell& cell);

    std::vector<Ref<GridCell>> _affectedGridCells;
};

}  // namespace vintral
