#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace vintral {
class BobbinRope;
}

namespace vintral::DailyPuzzleSystem {

/// The yarn that shows on a daily spool as its knots arrive, and the guide that the ropes hang from, which sweeps
/// across the barrel and back as the windings build up.
class DailyBobbinRopeControl final : public Component {
public:
    static constexpr int MaxRopeCount = 15;
    static constexpr int RopesPerSet = 5;

    static Ref<DailyBobbinRopeControl> Build(Node& spool);

    void Setup(int knotCapacity);
    void SetMaterial(const Material& ropeMaterial);
    void OnKnotCollected();
    void UpdateVisual();
    void UpdateMovementObjectPosition(float exactRopeCount);
    Ref<Node> GetMovementObject() const { return movementObject; }
    const std::vector<Ref<BobbinRope>>& RopeModels() const { return ropeModels; }

private:
    Ref<Node> leftPosition;
    Ref<Node> rightPosition;
    Ref<Node> movementObject;
    std::vector<Ref<BobbinRope>> ropeModels;
    int _knotCapacity = 0;
    int _collectedKnots = 0;
};

}  // namespace vintral::DailyPuzzleSystem
