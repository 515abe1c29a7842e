#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

class BobbinParent;
class KnotsParent;

/// A key. It idles on a bobbin or a fabric row, and flies to its lock or to a parking spot when that is used.
class KeyModel final : public Component {
public:
    /// From its release until it has turned in the lock.
    static constexpr float FlightSeconds = 1.3f;

    /// Inactive. It lies flat and points along its z axis.
    static Ref<KeyModel> Build(Node& parent);

    /// For a chain's key: where it flies to, and where it then slides in.
    Ref<Node> target;
    Ref<Node> targetEnd;
    /// For a grid lock's key: the bobbin under the lock, wherever a belt or a loop has taken it since.
    Ref<BobbinParent> lockedBobbin;

    /// Shows it. Only the first call counts.
    void Init(const Material& mat, bool isGridKeysAnimate, float startAnimateDuration);
    void ChangeMaterial(const Material& mat);
    void StartAnimate();
    void StopAnimate(bool isKillRotTween);

    /// Flies to `mark`, slides in to `endMark` and turns. It becomes a child of the lock that the marks are on.
    Tween FlyInto(const Node& mark, const Node& endMark);
    void MoveTarget() { FlyInto(*target, *targetEnd); }
    void MovePendingPos(Ref<Node> pendingKeyModelsTransform, Ref<KnotsParent> lockedKnotsParent);
    /// Hides it once its flight is over.
    void DisabledKeyModel() { CallAfter(FlightSeconds, &KeyModel::DisabledKeyModelInvoke); }

    /// Under a flip gate there is no room to hop.
    void SetBlockerCell() { _isBlockerCell = true; }
    void SetKeyAnimateTween(Tween tween) { _keyAnimateTween = tween; }
    bool GetIsMoving() const { return _isMoving; }
    /// It has left its carrier for good.
    void SetIsMoving();
    Ref<KnotsParent> GetLockedKnotsParent() const { return _lockedKnotsParent; }

private:
    Routine Idle();
    void DisabledKeyModelInvoke() { node.SetActive(false); }

    Ref<MeshRenderer> meshRenderer;
    /// The roll at which the last flip ends.
    float _initalEulerZ = 0;
    bool _isMoving = false;
    bool _isGridKeysAnimate = true;
    bool _isInited = false;
    bool _isBlockerCell = false;
    bool _isAnimate = false;
    Ref<KnotsParent> _lockedKnotsParent;
    Tween _keyAnimateTween;
    Tween _rotTween;
    Tween _jumpTween;
    Tween _scaleTween;
};

}  // namespace vintral
