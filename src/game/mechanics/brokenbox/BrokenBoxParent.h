#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace vintral {

class BrokenBoxCellFinder;
class BrokenBoxRigidObject;
class GridCell;

/// A crate that hides what is on its cell until a cell beside it is freed.
class BrokenBoxParent final : public Component {
public:
    /// On its cell.
    static constexpr Vec3 RestPosition{0, 0.036f, 0};

    static Ref<BrokenBoxParent> Build(Node& parent);

    void Init(Ref<GridCell> cell, bool isUnderground);
    void AddTargetCell(Ref<GridCell> gridCell);
    const std::vector<Ref<GridCell>>& GetTargetCells() const { return targetCells; }
    /// Breaks it, once.
    void Disabled();
    void DisabledBrokenBoxParent() { node.SetActive(false); }
    /// The shake of a box that has been tapped.
    void OpenJumpEffect();
    void OpenOrCloseBrokenBoxCellFinders(bool b);
    /// Looks for its neighbours again: an area has risen.
    void ControlForUnderground();

private:
    void Shatter();
    void UncoverCell();

    std::vector<Ref<GridCell>> targetCells;
    Ref<GridCell> _currentCell;
    std::vector<Ref<BrokenBoxCellFinder>> _brokenBoxCellFinders;
    std::vector<Ref<Node>> boxObjects;
    Ref<ParticleSystem> woodParticle;
    std::vector<Ref<BrokenBoxRigidObject>> brokenBoxRigidObjects;
    Ref<Node> boxAll;
    Ref<Node> brokenBoxAll;
    float breakDuration = 0.2f;
    bool _isBreak = false;
    Tween _jumpEffectTween;
    Tween _jumpEffectRotateTween;
};

}  // namespace vintral
