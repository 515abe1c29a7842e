#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinColorSwitcher;
class BobbinModel;
class BobbinMovement;
class ChainPoints;
class GridCell;
class IceParent;
class KeyModel;
class LayeredBobbinParent;
class LockedSlotParent;
class LockModel;
class Slot;
class ZipperBagParent;
struct LockMode;

/// The piece that the player taps: its colour, where it is, and what the obstacles have made of it. The spool's look
/// is its BobbinModel, its jumps are its BobbinMovement.
class BobbinParent final : public Component {
public:
    /// A slot has room beside it for this many waiting layers.
    static constexpr int MaxLayers = 4;

    /// An inactive, closed bobbin with no colour yet.
    static Ref<BobbinParent> Build(Node& parent);

    Ref<BobbinModel> GetBobbinModel() const { return bobbinModel; }
    Ref<BobbinMovement> GetBobbinMovement() const { return bobbinMovement; }

    // Colour and place.

    int GetBobbinId() const { return bobbinId; }
    void SetBobbinId(int id) { bobbinId = id; }
    /// With `addActiveBobbin` it counts among the bobbins that the level has to clear.
    void SetIdAndMaterial(int id, bool addActiveBobbin);
    /// Out of sight in a hatch, wicker box or pipe.
    void SetDisableMode(int id);
    /// Available: it sits in a slot and may be served knots now.
    bool GetIsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool isAvailable) { _isAvailable = isAvailable; }
    Ref<Slot> GetTargetSlot() const { return _targetSlot; }
    void SetTargetSlot(Ref<Slot> slot) { _targetSlot = slot; }
    Ref<GridCell> GetCurrentCell() const { return _currentCell; }
    void SetCurrentCell(Ref<GridCell> cell) { _currentCell = cell; }

    // Ice, keys and locks.

    bool GetIsIceBobbin() const { return _isIceBobbin; }
    Ref<IceParent> GetIceParent() const { return _iceParent; }
    void SetIsIce(bool isIce, Ref<GridCell> gridCell);
    void BlockerControl();
    bool GetIsLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }
    const std::shared_ptr<LockMode>& GetLockMode() const { return _lockMode; }
    void SetLockMode(std::shared_ptr<LockMode> lockMode) { _lockMode = std::move(lockMode); }
    bool GetIsKeyCell() const { return _isKeyCell; }
    void SetIsKeyCell(bool value, Ref<ChainPoints> chainPoints, Ref<GridCell> lockedCell, Ref<GridCell> activeCell,
                      Ref<LockModel> lockModel, Ref<LockedSlotParent> lockedSlotParent);
    /// Sends the key that it carries, if any, to whatever that opens.
    void KeyControl(Ref<GridCell> activeCell);
    Ref<ChainPoints> GetChainPoints() const { return _chainPoints; }
    Ref<GridCell> GetLockedCell() const { return _lockedCell; }
    void SetLockedCellForConveyor(Ref<GridCell> lockedCell) { _lockedCell = lockedCell; }
    bool GetIsKnotKey() const { return _isKnotKey; }
    void SetIsKnotKey(Ref<LockModel> lockModel);
    void UnlockKnotKey();
    bool GetIsSlotKey() const { return _isSlotKey; }
    void SetIsSlotKey(Ref<LockedSlotParent> lockedSlotParent);
    void UnlockSlotKey();

    // What else an obstacle can mount on it.

    bool GetIsColorSwitcher() const { return _isColorSwitcher; }
    Ref<BobbinColorSwitcher> GetColorSwitcher() const { return _bobbinColorSwitcher; }
    void SetIsColorSwitcher(bool isActive, Ref<BobbinColorSwitcher> bobbinColorSwitcher);
    Ref<ZipperBagParent> GetZipperBagParent() const { return _zipperBagParent; }
    void SetZipperBagParent(Ref<ZipperBagParent> bag) { _zipperBagParent = bag; }
    /// Only forgets the bag; DisabledZipperBagParent also takes it away.
    void DisabledZipperBag() { _zipperBagParent = nullptr; }
    void DisabledZipperBagParent();
    void ZipperBagChange();
    bool GetIsPaintBrush() const { return _isPaintBrush; }
    void SetIsPaintBrush(bool isPainted) { _isPaintBrush = isPainted; }
    bool GetIsHyperactiveBobbin() const { return _isHyperactiveBobbin; }
    void SetIsHyperactiveBobbin(bool isHyperactive) { _isHyperactiveBobbin = isHyperactive; }
    void HyperactiveBobbinControl();

    // Bobbins that are more, or less, than one.

    bool GetIsDoubleBobbin() const { return _isDoubleBobbin; }
    /// The inner bobbin. It stays set after the release.
    Ref<BobbinParent> GetDoubleBobbinParent() const { return _doubleBobbinParent; }
    void SetDoubleBobbin(int doubleBobbinId);
    void SetNullDoubleBobbinParent();
    /// Sends the inner bobbin into a slot as this one leaves `currentSlot`.
    void DoubleBobbinControl(Ref<Slot> currentSlot);
    bool GetIsHalfBobbin() const { return _isHalfBobbin; }
    void SetIsHalfBobbin(bool isHalfBobbin, float eulerY);
    bool GetIsMergeBobbin() const { return _isMergeBobbin; }
    void SetIsMergeBobbin(bool isMergeBobbin);
    bool GetIsMerging() const { return _isMerging; }
    void SetIsMerging(bool isMerging) { _isMerging = isMerging; }
    /// Runs on every member of a merge group, the target included.
    void MergingTime(Ref<BobbinParent> targetBobbinParent);
    bool GetIsLayeredBobbin() const { return _isLayeredBobbin; }
    const std::vector<Ref<BobbinParent>>& GetLayeredBobbins() const { return _layeredBobbins; }
    int GetLayeredBobbinsCount() const { return _layeredBobbinCount; }
    void SetLayeredBobbin(int layerCount);
    void SetLayeredBobbinForJump(std::vector<Ref<BobbinParent>> layeredBobbins);
    void JumpLayeredBobbins();

    // Completion, failure and revive.

    bool GetIsCompleted() const { return _isCompleted; }
    void SetCompleted();
    void CompletedEffect(Ref<Slot> targetSlot);
    void PlayBobbinCollectSound();
    void FailedControlForReviveSlots();
    void FailureEffect();
    void ReviveEffect();
    void StopReviveEffect();
    void TapScaleEffectForCreative();

private:
    void CarryKeyForCell(Ref<GridCell> lockedCell, Ref<LockModel> lockModel);
    void CarryKeyForSlot(Ref<LockedSlotParent> lockedSlotParent, Ref<GridCell> lockedCell);
    void MarkKeyCellIfHidden(Ref<GridCell> lockedCell);
    Ref<Slot> FindSlotForInnerBobbin() const;
    void CollideInMerge(Ref<BobbinParent> target, Vec3 restPosition);
    void FinishMerge();
    void SendNextLayer(Ref<Slot> targetSlot);
    void Vanish();

    Ref<BobbinModel> bobbinModel;
    Ref<BobbinMovement> bobbinMovement;
    Ref<Slot> _targetSlot;
    int bobbinId = 0;
    bool _isCompleted = false;
    bool _isAvailable = false;
    bool _isIceBobbin = false;
    Ref<IceParent> _iceParent;
    bool _isKeyCell = false;
    bool _isLocked = false;
    bool _isColorSwitcher = false;
    Ref<BobbinColorSwitcher> _bobbinColorSwitcher;
    Ref<ChainPoints> _chainPoints;
    Ref<GridCell> _lockedCell;
    /// Stands in for the key's cell when the lock's record names none.
    Ref<GridCell> _activeCell;
    bool _isKnotKey = false;
    bool _isSlotKey = false;
    Ref<LockModel> _lockModelForKnot;
    Ref<LockedSlotParent> _lockedSlotParent;
    bool _isDoubleBobbin = false;
    Ref<BobbinParent> _doubleBobbinParent;
    Ref<ZipperBagParent> _zipperBagParent;
    bool _isHalfBobbin = false;
    bool _isPaintBrush = false;
    bool _isHyperactiveBobbin = false;
    bool _isMergeBobbin = false;
    bool _isMerging = false;
    /// Travels with the bobbin along a conveyor.
    std::shared_ptr<LockMode> _lockMode;
    Ref<GridCell> _currentCell;
    bool _isLayeredBobbin = false;
    std::vector<Ref<BobbinParent>> _layeredBobbins;
    Ref<LayeredBobbinParent> _layeredBobbinParent;
    int _layeredBobbinCount = 0;
    Tween reviveRotationTween;
    Tween reviveJumpTween;
    Tween _tapScaleTween;
};

}  // namespace vintral
