/*
 * Turns the number of collected knots into a fill level, 15 ropes for a full spool, then grows the
 * ropes and slides the guide to match. Setup sets the capacity and restarts the count,
 * OnKnotCollected raises it, and both end in UpdateVisual.
 */
#include "game/daily/board/bobbins/DailyBobbinRopeControl.h"

#include "game/board/bobbins/BobbinRope.h"

namespace vintral::DailyPuzzleSystem {

void DailyBobbinRopeControl::Setup(int knotCapacity) {
    _knotCapacity = knotCapacity;
    _collectedKnots = 0;
    UpdateVisual();
}

void DailyBobbinRopeControl::SetMaterial(const Material& ropeMaterial) {
    for (const Ref<BobbinRope>& winding : ropeModels) winding->SetMaterial(ropeMaterial);
}

void DailyBobbinRopeControl::OnKnotCollected() {
    ++_collectedKnots;
    UpdateVisual();
}

void DailyBobbinRopeControl::UpdateVisual() {
    if (_knotCapacity < 1 || ropeModels.empty()) return;
    // With 4 of 9 knots the level is 6.67: ropes 0 to 5 are full, rope 6 grows to 0.67 and the
    // rest are hidden.
    const float exact = float(_collectedKnots) / float(_knotCapacity) * MaxRopeCount;
    const int full = static_cast<int>(std::floor(exact));
    for (int index = 0; index < Count(ropeModels); ++index) {
        BobbinRope& winding = *ropeModels[index];
        const float growth = index < full ? 1 : index == full ? exact - float(full) : 0;
        winding.node.SetActive(growth > 0);
        winding.SetGrowth(growth);
    }
    UpdateMovementObjectPosition(exact);
}

void DailyBobbinRopeControl::UpdateMovementObjectPosition(float exactRopeCount) {
    if (!leftPosition || !rightPosition || !movementObject) return;
    // Level 6.67 lies in set 1 at t = 0.33. Set 1 runs right to left, so the guide turns at 5 and
    // 10 without a jump. The clamp keeps level 15 in set 2, at t = 1.
    const int set = std::clamp(static_cast<int>(std::floor(exactRopeCount / RopesPerSet)), 0, 2);
    const float t = std::clamp((exactRopeCount - float(set * RopesPerSet)) / RopesPerSet, 0.0f, 1.0f);
    const Vec3 left = leftPosition->LocalPosition();
    const Vec3 right = rightPosition->LocalPosition();
    movementObject->SetLocalPosition(set == 1 ? Lerp(right, left, t) : Lerp(left, right, t));
}

}  // namespace vintral::DailyPuzzleSystem
