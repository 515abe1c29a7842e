#pragma once

#include "game/Game.h"

namespace engine {
class Animator;
}

namespace vintral {

/// The coin shower: a handful of coins pop up round its node and fly to a target, over everything else.
class CoinSpawner final : public Component {
public:
    /// Inactive, in the middle of the parent. All its coins land within 1.5 s.
    static Ref<CoinSpawner> Build(Node& parent);

    /// Set the target and activate the node first. The amount only feeds the "+ n" that rises, and 0 shows none.
    void StartSpawning(int rewardAmount);
    void StopSpawning();
    void OverrideTargetPoint(Ref<Node> newTargetPoint) { targetPoint = newTargetPoint; }

    /// With none, the coins land where they appear.
    Ref<Node> targetPoint;
    /// Optional; plays "CoinDestroyed" as each coin lands.
    Ref<Animator> targetAnimator;

private:
    Routine Spawn();
    Routine Fly(Ref<Node> coin, Vec3 end);
    void Land(Node& coin);

    std::vector<Ref<Node>> coinPrefabs;
    /// For each coin, the seconds since the one before.
    std::vector<float> startDelays;
};

}  // namespace vintral
