#pragma once

#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {

class ChainPoints;

/// Stretches a finder between a chain's posts, and shuts the cells that it meets.
class ObjectBetweenTwoPoints final : public TimedCellFinder {
public:
    ObjectBetweenTwoPoints(Ref<ChainPoints> chain, Ref<Node> first, Ref<Node> second);

private:
    void OnStart() override;
    void Stretch();
    bool Accepts(GridCell&) const override { return true; }
    void Record(GridCell& cell) override;

    Ref<ChainPoints> chainPoints;
    Ref<Node> firstObject;
    Ref<Node> secondObject;
    Vec3 scaleMultiplier{1};
    float minScale = 0.1f;
    float maxScale = 10;
};

}  // namespace vintral
