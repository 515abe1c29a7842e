#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class WorldText;
}  // namespace engine

namespace vintral {

class BobbinParent;
class ColorModeObject;
class KnotRope;
class PaintbrushParent;
class SlotBar;
class SlotModel;

/// One place of the slot row, where a bobbin waits while ropes fill it.
class Slot final : public Component {
public:
    enum class Kind { Ordinary, Lockable, Revive };

    static Ref<Slot> Build(Node& parent, Kind kind, Vec3 position);

    Ref<BobbinParent> GetBobbinParent() const { return _bobbinParent; }
    /// None empties the slot. A revive slot then leaves the row, unless an inner or layered bobbin follows.
    void SetBobbinParent(Ref<BobbinParent> bobbinParent, bool isDoubleBobbin, int layeredBobbinsCount);
    Vec3 GetTargetPosition() const { return target->Position(); }
    int GetCurrentOpenRopeValue() const { return _currentOpenRopeValue; }
    void SetCurrentOpenRopeValue(int value) { _currentOpenRopeValue = value; }
    Ref<SlotBar> GetSlotBar() const { return slotBar; }
    Ref<Node> GetSlotBody() const { return slotBody; }
    bool GetIsReviveSlot() const { return isReviveSlot; }
    void MergingTime();

    // An extra slot is locked until its level.

    void SetLockSlot(int levelNumber);
    void LockEffect();
    /// It joins the row when the effect ends: at the front for 0, otherwise at the end.
    void UnlockEffect(int insertIndex);
    void DisableCloudParticle();

    // The warning of the last free place.

    void RedEffect();
    void KillRedEffect();

    // Boosters.

    bool GetIsTouchableSlot() const { return _isTouchable; }
    void SetTouchableSlot(bool enabled);
    bool GetIsScissorsActive() const { return _isScissorsActive; }
    void ScissorsActivate();
    void GetKnotsWithForceInvoke();
    void ScissorsActivateSetFalse() { _isScissorsActive = false; }
    /// `bobbinParent` is used only when the slot is empty.
    void MagicNeedleActivate(Ref<BobbinParent> bobbinParent);
    void RainbowYarnEffect(Ref<KnotRope> knotRope, int value);

    // A painted slot takes one colour only.

    bool GetIsPaintBrush() const { return _isPaintBrush; }
    Ref<PaintbrushParent> GetPaintbrushParent() const { return _paintbrushParent; }
    /// Whether it holds a brush of that colour, one that is still hopping in included.
    bool IsPaintedWith(int bobbinId) const;
    /// The colour once the paint is on; otherwise -1.
    int GetActivePaintBrushId() const { return _activePaintBrushId; }
    void SetActivePaintBrushId(int activePaintBrushId) { _activePaintBrushId = activePaintBrushId; }
    void SetPaintBrush(Ref<BobbinParent> bobbinParent);
    void SetDisablePaintBrush();

private:
    void OnStart() override;
    Tween StraightenLock();
    void BuildLock();
    void Stroke(Ref<PaintbrushParent> brush, Ref<BobbinParent> bobbinParent);
    void FinishUnlock(int insertIndex);

    Ref<Node> target;
    Ref<SlotBar> slotBar;
    Ref<Node> lockObject;
    Ref<WorldText> levelText;
    Ref<MeshRenderer> meshRenderer;
    Ref<Node> lockTransform;
    Ref<BoxCollider> boxCollider;
    bool isReviveSlot = false;
    Ref<ColorModeObject> colorModeObject;
    Ref<ParticleSystem> cloudParticleSystem;
    Ref<Node> slotBody;
    Ref<SlotModel> slotModel;

    Ref<PaintbrushParent> _paintbrushParent;
    Ref<BobbinParent> _bobbinParent;
    int _currentOpenRopeValue = 0;
    bool _isTouchable = false;
    bool _isPaintBrush = false;
    bool _isScissorsActive = false;
    int _activePaintBrushId = -1;
    Tween _colorTween;
    bool _isRedEffectTime = false;
};

}  // namespace vintral
