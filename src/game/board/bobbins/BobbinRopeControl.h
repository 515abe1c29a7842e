#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinRope;

/// Winds yarn onto a spool: a guide travels from end to end, and the windings grow behind it.
class BobbinRopeControl final : public Component {
public:
    static constexpr int WindingsPerPass = 5;
    static constexpr int Passes = 3;
    static constexpr int MaxWindings = WindingsPerPass * Passes;

    static Ref<BobbinRopeControl> BuildOn(Node& spool);

    /// Starts winding the knots of the first rope.
    void Initialize(int externalObjectCount);
    /// Adds the knots of a further rope.
    void UpdateExternalObjects(int newObjectCount);
    /// Ignores 0 and less.
    void SetMovementSpeed(float speedMultiplier);
    /// Seconds for one pass.
    float CurrentMovementDuration() const;
    void UpdateRopesForMerging(int currentRopeCount);
    void SetMovementObjectForMerging();
    /// The guide, which the end of an arriving rope follows.
    Ref<Node> GetMovementObject() const { return movementObject; }
    bool IsMovementComplete() const { return !isMoving; }

    /// In winding order.
    std::vector<Ref<BobbinRope>> ropeModels;

private:
    void CalculateActiveRopes();
    void ResetRopes();
    void StartMovementSequence();
    Routine MovementSequence();
    Routine MoveToPosition(Ref<Node> target, int startRopeIndex, int endRopeIndex);
    void UpdateRopes(int startIndex, int endIndex, float progress);
    void FinalizeRopes(int endIndex);
    float GuideDistanceTo(const Node& end) const;

    Ref<Node> leftPosition;
    Ref<Node> rightPosition;
    Ref<Node> movementObject;
    float currentSpeedMultiplier = 1;
    int totalExternalObjects = 0;
    int activeRopeCount = 0;
    bool isMoving = false;
    int completedSets = 0;
    RoutineHandle currentSequence;
    int completedRopeSetsForMerging = 0;
};

}  // namespace vintral
