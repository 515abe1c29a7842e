#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace vintral {

class BobbinParent;
class PaintbrushModel;
class Slot;

/// A brush that rides on a bobbin and paints the slot it lands in. For some completions the slot takes only that
/// colour.
class PaintbrushParent final : public Component {
public:
    static Ref<PaintbrushParent> Build(Node& parent);

    void ChangeMaterial(Ref<BobbinParent> bobbinParent);

    // The steps of painting a slot.

    void SetSlot(Ref<Slot> slot);
    void SetPaintbrushModelEuler();
    void ScaleEffect();
    void OpenMoveCountText();

    /// A bobbin has completed, in whichever slot.
    void Decrease();
    void DisabledCloudParticle();
    void Disabled();
    int GetActiveId() const { return _activeId; }
    int GetMoveCount() const { return _moveCount; }

private:
    void WearOff();

    Ref<PaintbrushModel> paintbrushModel;
    Ref<WorldText> moveCountText;
    Ref<ParticleSystem> cloudParticle;
    int _activeId = -1;
    int _moveCount = 5;
    Ref<Slot> _slot;
    Ref<BobbinParent> _bobbinParent;
    Tween _textScaleTween;
};

}  // namespace vintral
