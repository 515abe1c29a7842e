#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
struct Mesh;
}  // namespace engine

namespace vintral {

class BobbinParent;
class BobbinRopeControl;
class GridCell;
class HyperactiveParent;
class KeyModel;
class LayeredBobbinParent;
class LockModel;
class PaintbrushParent;
class Slot;

/// The visible spool of a bobbin: open or closed, what is mounted on it, and how full it is while it sits in a slot.
class BobbinModel final : public Component {
public:
    static Ref<BobbinModel> Build(Node& parent);

    void Init(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot);
    void SetBobbinParent(Ref<BobbinParent> bobbinParent) { _bobbinParent = bobbinParent; }
    void SetTargetSlot(Ref<Slot> targetSlot) { _targetSlot = targetSlot; }
    Ref<BobbinRopeControl> GetBobbinRopeControl() const { return bobbinRopeControl; }
    Ref<MeshRenderer> GetTopCircleMeshRenderer() const { return topCircleMeshRenderer; }

    // The look.

    void SetMaterial(const Material& activeMaterial, const Material& bobbingRopeMaterial);
    /// Its colour with the outline that marks a tappable bobbin.
    void SetOriginalMaterial();
    void SetCloseMaterial();
    void SetHighlightMaterial();
    void Highlight(float /*duration*/) { SetHighlightMaterial(); }
    void DisableOutlineMaterial();
    bool GetIsQuestion() const { return _isQuestion; }
    void SetIsQuestion(bool isQuestion) { _isQuestion = isQuestion; }
    void SetQuestionMaterialControl(Ref<BobbinParent> bobbinParent);
    void CloseQuestionMaterialCompassControl();
    void PlayQuestionParticle();
    void OpenOrCloseTopCircleModel(bool isOpen);
    void SetColliderEnabledOrDisabled(bool enabled);

    // Open and closed.

    bool GetIsOpen() const { return _isOpen; }
    bool GetIsClose() const { return _isClose; }
    void SetIsOpen(bool isOpen) { _isOpen = isOpen; }
    void OpenBobbin(Ref<BobbinParent> bobbinParent, bool isJumpEffect, bool isOpenForZipperBag);
    void OpenForLayeredBobbin(Ref<BobbinParent> bobbinParent);
    /// Shows it open without marking it so.
    void OpenForBobbinsUpBooster(Ref<BobbinParent> bobbinParent);
    /// Changes only the look, and not while it is marked open: clear that first.
    void CloseBobbinModel(bool instantClose);
    void SetTrueIsMagicNeedleBobbinModel() { _isMagicNeedleBobbinModel = true; }

    // Effects.

    bool GetIsBobbinsUpAnimate() const { return _isBobbinsUpAnimate; }
    void StartBobbinsUpAnimate();
    void StopBobbinsUpAnimate();
    void OpenJumpEffect(float jumpPower);
    void KillJumpEffectTween();
    void BreakIceEffect();
    void ColorSwitcherEffect();
    /// Settles the spool as its bobbin leaves the grid.
    void JumpControl();

    // What is mounted on it rides up and down with the lid.

    void MoveUpOrDownKeyModel(bool up);
    void MoveUpOrDownLockModel(bool up);
    void MoveUpOrDownBobbinColorSwitchModel(bool up);
    void MoveUpOrDownPaintBrushModel(bool up);
    void MoveUpOrDownHyperactiveParent(bool up);
    void MoveUpOrDownLayeredParent(bool up);
    void MoveUpOrDownDoubleBobbin(bool up);
    void UndergroundKeyControl() { MoveUpOrDownKeyModel(_isOpen); }
    Ref<KeyModel> GetKeyModel() const { return _keyModel; }
    void SetKeyModel(Ref<KeyModel> keyModel, bool isChildKeyControl);
    Ref<LockModel> GetLockModel() const { return _lockModel; }
    void SetLockModel(Ref<LockModel> lockModel);
    void UnlockLockModel(Ref<GridCell> gridCellWithKey, Ref<GridCell> lockedCell);
    /// Disabled: hidden in a box.
    bool GetIsDisabledModel() const { return _isDisabledModel; }
    void SetIsDisableModel(bool isDisable);
    Ref<PaintbrushParent> GetPaintBrushParent() const { return _paintbrushParent; }
    void SetPaintBrushParent(Ref<PaintbrushParent> paintbrushParent);
    Ref<HyperactiveParent> GetHyperactiveParent() const { return _hyperactiveParent; }
    void SetHyperactiveBobbin(Ref<HyperactiveParent> hyperactiveParent);
    void SetLayeredBobbin(Ref<LayeredBobbinParent> layeredBobbinParent);

    // Variants.

    void SetPipeBobbin(bool isPipeBobbin);
    void SetWickerBobbin(bool isHeld);
    void SetHatchBobbin(bool isHeld) { SetWickerBobbin(isHeld); }
    void SetHalfBobbin(float eulerY);
    void SetMergeBobbin();
    void DisableMergeBobbin();
    void SetDefaultBobbinMesh();

    // Filling. A rope's knots all count at the moment it starts.

    int GetCurrentOpenRopeValue() const { return _currentOpenRopeValue; }
    int GetMaxRopeCount() const { return _maxRopeCount; }
    bool GetAreAllRopesFull() const { return _areAllRopesFull; }
    bool GetAreMergeBobbinAllRopesFull() const { return _mergeBobbinAreAllRopesFull; }
    int GetActiveKnotRopeCount() const { return _activeKnotRopeCount; }
    /// Drops as soon as a rope has delivered its last knot, before it is put away.
    int GetActiveKnotRopeCountForFailureControl() const { return _activeKnotRopeCountForFailureControl; }
    void IncreaseCurrentOpenRopeValue(int knotsCount, bool isMerging);
    void IncreaseActiveKnotRopeValue();
    void DecreaseActiveKnotRopeValue();
    void SetZeroActiveKnotRopeValue();
    void DecreaseActiveKnotRopeCountForFailureControl() { --_activeKnotRopeCountForFailureControl; }
    void OpenBobbinRopes(int targetKnotsCount);
    void OpenBobbinRopesForRainbowYarn(int targetKnotsCount);
    void EditedForMergingBobbinRopes();
    /// A rope has been put away.
    void Stop();
    void CompletedTime();

private:
    void OnCreate() override;
    Routine RaiseLateKey();
    Routine Wobble();
    const Material& ColorMaterial() const;
    void Reveal();
    void SetCover(float weight);
    void OpenCover();
    Tween TweenCover(float from, float to);
    void MoveUpOrDownMounted(bool up);
    void Mount(Node& mounted, Vec3 onSpool, Vec3 onCell);
    void Hop(Vec3 tilt, float power);
    void SwitchTopCircle(Ref<MeshRenderer> top);
    void Wind(int knotsCount, float speed);

    /// Blend shape 0 is the cover: 100 is closed, 0 is open.
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<MeshRenderer> topCircleMeshRenderer;
    Ref<MeshRenderer> topCircleHalfMeshRenderer;
    Ref<MeshRenderer> topCircleMergeMeshRenderer;
    Ref<Node> questionObject;
    Ref<BobbinRopeControl> bobbinRopeControl;
    Ref<BoxCollider> boxCollider;
    std::shared_ptr<const Mesh> defaultBobbinMesh;
    std::shared_ptr<const Mesh> halfBobbinMesh;
    std::shared_ptr<const Mesh> mergeBobbinMesh;

    bool _isMagicNeedleBobbinModel = false;
    bool _areAllRopesFull = false;
    bool _mergeBobbinAreAllRopesFull = false;
    int _activeKnotRopeCount = 0;
    int _activeKnotRopeCountForFailureControl = 0;
    bool _isOpen = false;
    bool _isClose = true;
    Tween blendTween;
    Ref<BobbinParent> _bobbinParent;
    Ref<Slot> _targetSlot;
    int _currentOpenRopeValue = 0;
    bool _isQuestion = false;
    Ref<KeyModel> _keyModel;
    Ref<LockModel> _lockModel;
    bool _isPipeBobbin = false;
    Ref<PaintbrushParent> _paintbrushParent;
    Ref<HyperactiveParent> _hyperactiveParent;
    Ref<LayeredBobbinParent> _layeredBobbinParent;
    int _maxRopeCount = 60;
    bool _isDisabledModel = false;
    /// Keys that reached the lock of this hidden bobbin and wait for it to be shown.
    std::vector<Ref<KeyModel>> pendingKeyModels;
    Ref<GridCell> _lockedCell;
    Tween _jumpEffectTween;
    Tween _jumpEffectRotateTween;
    Tween _colorSwitchTween;
    bool _isInitialized = false;
    bool _isBobbinsUpAnimate = false;
    Tween _bobbinsUpAnimateTween;
    Tween _keyTween;
    bool _keyModelIsUpPosition = false;
    Tween _lockTween;
    Tween _moveUpOrDownTween;
    Tween _moveUpOrDownSwitcherTween;
    bool _isOpenColorSwitchModel = false;
    Tween _moveUpOrDownHyperActiveTween;
    Tween _moveUpOrDownLayeredBobbinTween;
};

}  // namespace vintral
