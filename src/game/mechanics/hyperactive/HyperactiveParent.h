#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinParent;

/// The wings of a bobbin that bobs restlessly and taps itself as soon as it can be reached.
class HyperactiveParent final : public Component {
public:
    static Ref<HyperactiveParent> Build(Node& parent);

    void Init(Ref<BobbinParent> bobbinParent);
    void StartHyperactiveEffect();
    void StopHyperactiveEffect();
    /// Taps the bobbin in a moment.
    void Move();
    void MoveInvoke();
    void Disabled();
    /// Leaves an ordinary bobbin, which will not take the place that the revive has freed.
    void DisabledHyperBobbinForRevive();

private:
    void OnEnable() override;
    void OnDisable() override { _isHyperactiveEffect = false; }
    Routine Bob();

    Ref<BobbinParent> _bobbinParent;
    bool _isHyperactiveEffect = false;
    Ref<Node> arrowObject;
    Tween _hyperactiveEffectPosTween;
};

}  // namespace vintral
