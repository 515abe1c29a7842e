#pragma once

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace engine {
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace vintral {

class BobbinParent;
class GridCell;

/// A basket that empties its bobbins into the nearest free cells whenever it can be reached.
class WickerBoxParent final : public Component {
public:
    static Ref<WickerBoxParent> Build(Node& parent);

    void Init(const std::vector<BobbinColor>& bobbinColors, Ref<GridCell> gridCell);
    /// Lets out as many as there is room for. True when that has emptied it.
    bool Open();
    void StopControl();
    void CloseEffect();
    void FinishEffect();
    /// A bobbin is jumping out.
    void ScaleEffect();
    void BlockerControl();
    void DisabledCloudParticle();
    int GetCurrentBobbinParentCount() const { return _currentBobbinParentCount; }
    /// The next to leave comes first.
    const std::vector<Ref<BobbinParent>>& WickerBoxBobbins() const { return _bobbinParents; }

private:
    void SpinAway();
    void ReleaseCell();

    std::vector<Ref<BobbinParent>> _bobbinParents;
    int _currentBobbinParentCount = 0;
    Ref<WorldText> amountText;
    Ref<Node> lidModel;
    Ref<ParticleSystem> cloudParticle;
    /// Also counts those that have been given a cell and wait for their turn to jump.
    int textCounter = 0;
    Ref<GridCell> _currentCell;
    Tween _lidOpenTween;
    Tween _scaleTween;
};

}  // namespace vintral
