#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace vintral {

class BobbinRope;

/// Winds yarn onto a spool: a guide travels from end to end, and the windings grow behind it.
class BobbinRopeControl final : public Component {
public:
    static constexpr int WindingsPerPass = 5;
    static constexpr int Passes = 3;
    static constexpr int MaxWindings = WindingsPerPass * Passes;

    static Ref<BobbinRopeControl> Build(Node& spool);

    void SetMaterial(const Material& material);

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
    /// Windings that show, whole or in part.
    int ShownWindingCount() const;

private:
    void CalculateActiveRopes();
    void ResetRopes();
    void StartMovementSequence();
    Routine MovementSequence();
    Routine MoveToPosition(Ref<Node> target, int startRopeIndex, int endRopeIndex);
    void UpdateRopes(int startIndex, int endIndex, float progress);
    void FinalizeRopes(int endIndex);
    BobbinRope& Winding(int index);
    float GuideDistanceTo(const Node& end) const;

    Ref<Node> leftPosition;
    Ref<Node> rightPosition;
    Ref<Node> movementObject;
    /// In winding order. Most bobbins stand bare on the grid, so a winding is made when it starts to grow.
    std::vector<Ref<BobbinRope>> ropeModels;
    Material _material;
    float currentSpeedMultiplier = 1;
    int totalExternalObjects = 0;
    int activeRopeCount = 0;
    bool isMoving = false;
    int completedSets = 0;
    RoutineHandle currentSequence;
    int completedRopeSetsForMerging = 0;
};

}  // namespace vintral
