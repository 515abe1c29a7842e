#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "levels/fabric/Plan.h"

namespace levels {

struct Recipe;
struct Weave;

/// Lays out the blocks for a plan by swapping them about, so that the plan wins, the fabrics show their pattern, and
/// the level is about as hard as wanted.
class FabricPlanner {
public:
    FabricPlanner(const Recipe& recipe, const Plan& plan, engine::RandomGenerator& random);

    /// Goes on from the layout so far, towards that share of naive wins. False when the plan does not fit its slots.
    bool AimAt(double wins);
    const Blocks& Result() const { return _blocks; }

private:
    void DealInPlayingOrder(int fabrics);
    Blocks WithSwap();
    double Untidiness(const Blocks& blocks) const;
    double LayoutCost(const Blocks& blocks, std::optional<double> crowding = {}) const;
    double PlayCost(const Blocks& blocks, double wins) const;
    void Arrange(double crowding);
    void Balance(double wins);

    const Plan& _plan;
    const Weave& _weave;
    engine::RandomGenerator& _random;
    int _extraSlots;
    int _spareSlots;
    Blocks _blocks;
};

}  // namespace levels
