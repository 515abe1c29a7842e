/*
 * Turns a number of knots into windings and grows them while a guide runs between the two ends of
 * the spool. Initialize starts afresh and UpdateExternalObjects adds to the total;
 * MovementSequence reads the resulting activeRopeCount anew for each pass. completedSets names the
 * next pass: 0 and 2 run to the right, 1 runs back to the left. For a merge, UpdateRopesForMerging
 * fills windings at once and SetMovementObjectForMerging places the guide afterwards.
 */
#include "game/board/bobbins/BobbinRopeControl.h"

#include "game/board/bobbins/BobbinRope.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {
namespace {

constexpr float WindingsPerKnot = 0.25f;
/// This near, the guide has reached an end.
constexpr float ArrivalDistance = 0.01f;

// Four knots make one winding: 20 knots give 5, which is one pass, and from 60 on the result stays
// at MaxWindings, 15.
int WindingsFor(int knots) {
    return std::min(RoundToInt(static_cast<float>(knots) * WindingsPerKnot), BobbinRopeControl::MaxWindings);
}

}  // namespace

void BobbinRopeControl::SetMaterial(const Material& material) {
    _material = material;
    for (const auto& winding : ropeModels) winding->SetMaterial(material);
}

BobbinRope& BobbinRopeControl::Winding(int index) {
    // Fills every gap up to the index, which keeps the list in winding order. New windings take
    // the stored material, so SetMaterial works before there are any.
    while (Count(ropeModels) <= index) {
        ropeModels.push_back(BobbinRope::Build(node, Count(ropeModels)));
        ropeModels.back()->SetMaterial(_material);
    }
    return *ropeModels[index];
}

int BobbinRopeControl::ShownWindingCount() const {
    return static_cast<int>(
        std::ranges::count_if(ropeModels, [](const auto& winding) { return winding->Growth() > 0; }));
}

void BobbinRopeControl::SetMovementSpeed(float speedMultiplier) {
    // Keeps the divisor in CurrentMovementDuration above 0.
    if (speedMultiplier > 0) currentSpeedMultiplier = speedMultiplier;
}

float BobbinRopeControl::CurrentMovementDuration() const {
    return LocalRemoteManager::Instance()->bobbinRopeOpenSpeed / currentSpeedMultiplier;
}

float BobbinRopeControl::GuideDistanceTo(const Node& end) const {
    return glm::distance(movementObject->LocalPosition(), end.LocalPosition());
}

void BobbinRopeControl::Initialize(int externalObjectCount) {
    totalExternalObjects = externalObjectCount;
    CalculateActiveRopes();
    ResetRopes();
    StartMovementSequence();
}

void BobbinRopeControl::UpdateExternalObjects(int newObjectCount) {
    totalExternalObjects += newObjectCount;
    CalculateActiveRopes();
    // A pass under way is left to finish, and the passes after it pick up the new count.
    if (isMoving) return;
    // A guide at rest is always at one end, and goes on with the pass that leaves from there.
    if (completedSets >= Passes) completedSets = GuideDistanceTo(*leftPosition) <= ArrivalDistance ? 2 : 1;
    StartMovementSequence();
}

void BobbinRopeControl::CalculateActiveRopes() {
    activeRopeCount = WindingsFor(totalExternalObjects);
}

void BobbinRopeControl::ResetRopes() {
    movementObject->SetLocalPosition(leftPosition->LocalPosition());
    completedSets = 0;
    isMoving = false;
}

void BobbinRopeControl::StartMovementSequence() {
    // Two sequences at once would fight over the same guide.
    currentSequence.Stop();
    currentSequence = StartRoutine(MovementSequence());
}

Routine BobbinRopeControl::MovementSequence() {
    while (completedSets < Passes) {
        const int start = completedSets * WindingsPerPass;
        // With 8 windings, pass 1 covers 5 up to 8. Pass 2 would start at 10 and end at 8, so it
        // is skipped.
        const int end = std::min(start + WindingsPerPass, activeRopeCount);
        const Ref<Node> goal = completedSets == 1 ? leftPosition : rightPosition;
        if (start < end) co_await MoveToPosition(goal, start, end);
        ++completedSets;
        co_await NextStep();
    }
}

Routine BobbinRopeControl::MoveToPosition(Ref<Node> target, int startRopeIndex, int endRopeIndex) {
    isMoving = true;
    const Vec3 from = movementObject->LocalPosition();
    const float distance = GuideDistanceTo(*target);
    const float span = glm::distance(leftPosition->LocalPosition(), rightPosition->LocalPosition());

    // A guide that is already there skips the loop, which also keeps the division by distance away
    // from 0.
    for (float remainingDistance = distance; remainingDistance > ArrivalDistance;) {
        const float duration = CurrentMovementDuration();
        // The guide covers a full span per duration, so half the way takes half the time. Duration
        // is read in each step, so a new speed acts at once; at 0 or less the guide arrives
        // immediately.
        remainingDistance = duration > 0 ? std::max(0.0f, remainingDistance - Time::Delta() * span / duration) : 0;
        const float currentProgress = 1 - remainingDistance / distance;
        movementObject->SetLocalPosition(Lerp(from, target->LocalPosition(), currentProgress));
        UpdateRopes(startRopeIndex, endRopeIndex, currentProgress);
        co_await NextStep();
    }

    movementObject->SetLocalPosition(target->LocalPosition());
    // The count may have grown during the pass. If it began with 3 windings and there are now 8,
    // this fills up to 5, the most this pass can hold.
    if (!RemoteManager::Instance()->useDefaultBobbinRopeFillLogic) {
        FinalizeRopes(std::min(startRopeIndex + WindingsPerPass, activeRopeCount));
    }
    isMoving = false;
}

void BobbinRopeControl::UpdateRopes(int startIndex, int endIndex, float progress) {
    FinalizeRopes(startIndex);
    // Windings grow one after another. Halfway through 5, grown is 2.5: two are full, the third is
    // half grown and the rest are at 0.
    const float grown = progress * static_cast<float>(endIndex - startIndex);
    for (int i = startIndex; i < endIndex; ++i)
        Winding(i).SetGrowth(Clamp01(grown - static_cast<float>(i - startIndex)));
}

void BobbinRopeControl::FinalizeRopes(int endIndex) {
    for (int i = 0; i < endIndex; ++i) Winding(i).SetGrowth(1);
}

void BobbinRopeControl::UpdateRopesForMerging(int currentRopeCount) {
    totalExternalObjects = currentRopeCount;
    completedRopeSetsForMerging = WindingsFor(currentRopeCount);
    FinalizeRopes(completedRopeSetsForMerging);
}

void BobbinRopeControl::SetMovementObjectForMerging() {
    if (completedRopeSetsForMerging == 0) return;
    // Rounds up to begun passes: 5 windings give 1 and leave the guide on the right, while 7 give
    // (7 + 4) / 5 = 2 and leave it on the left.
    completedSets = (completedRopeSetsForMerging + WindingsPerPass - 1) / WindingsPerPass;
    if (completedSets == Passes) return;
    movementObject->SetLocalPosition((completedSets == 1 ? rightPosition : leftPosition)->LocalPosition());
}

}  // namespace vintral
