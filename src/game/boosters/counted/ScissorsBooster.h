#pragma once

#include "game/boosters/BaseBooster.h"

namespace vintral {

class GridCell;

/// Lets a waiting bobbin take its colour from anywhere in the fabrics. The slot makes the cut; this chooses the slot,
/// or lets the player tap one.
class ScissorsBooster final : public BaseBooster {
public:
    ScissorsBooster() : BaseBooster(BoosterId::Scissors) {}

    void OnTap() override;
    void ApplyBoost() override;
    void RemoveBoost(bool isConsumeUse) override;
    void StartTutorial() override;

private:
    void CutAutomatically();
    void TutorialInvoke();
    void SetTouchManagerShouldUpdateWorkInvoke();
    /// The first whose colour cannot fill a bobbin from the fronts alone.
    static Ref<GridCell> FindCellWithLowKnotCount(const std::vector<Ref<GridCell>>& cells);
};

}  // namespace vintral
