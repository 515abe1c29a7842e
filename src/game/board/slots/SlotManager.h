#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class BobbinParent;
class KnotHandler;
class ReviveManager;
class Slot;

/// The row of slots: which place a tapped bobbin gets, who is offered knots next, and when space has run out.
class SlotManager final : public Singleton<SlotManager> {
public:
    using Slots = std::vector<Ref<Slot>>;

    static Ref<SlotManager> Build(Node& parent);

    // The row. Revive slots in use stand at its front.

    const Slots& GetSlots() const { return slots; }
    Ref<ReviveManager> GetReviveManager() const { return reviveManager; }
    void SetSlotForRemote();
    /// Plays the padlocks' effects; for when the loading cover has closed.
    void LockSlotEffectControl();
    /// Past the end, or below 0, appends. The caller counts the place.
    void InsertSlot(Ref<Slot> slot, int index);
    void RemoveSlot(Ref<Slot> slot);
    int GetSlotsCount() const { return _slotsCount; }
    void IncreaseSlotsCount() { ++_slotsCount; }
    void DecreaseSlotsCount() { --_slotsCount; }
    void DisableSlot(Ref<Slot> slot);
    void AddDisabledSlot(Ref<Slot> slot, int insert);

    // Choosing a place.

    Ref<Slot> GetSlot(int bobbinId) const;
    /// With `isAnotherMode` the place found is painted anew with the bobbin's own brush.
    Ref<Slot> GetSlotForPaintBrush(int bobbinId, Ref<BobbinParent> bobbinParent, bool isAnotherMode);
    /// 0, 1, or 2 for any more.
    int GetAvailableSlotsCount() const;

    // Places in use, and the warning of the last one.

    int GetCurrentActiveSlotCount() const { return _currentActiveSlotsCount; }
    void IncreaseActiveSlotCount(bool withRedEffectControl);
    void DecreaseActiveSlotCount();
    void RedEffectControl();
    void BoosterArrowTutorialControl(bool withHaptic);
    void SetEnabledTouchableActiveSlots(bool enabled);
    int GetBobbinCompletedCounter() const { return _bobbinCompletedCounter; }
    void IncreaseBobbinCompletedCounter() { ++_bobbinCompletedCounter; }

    // Feeding.

    /// The fullest first, and revive slots after all others.
    Slots GetSlotsInTurn() const;
    /// Offers knots to every waiting bobbin in turn.
    void BobbinControl();
    void BobbinControlForShuffle();
    void SetNotAgainBobbinControlForShuffle() { _notAgainBobbinControlForShuffle = false; }
    /// True when the bobbin can take no knots now.
    bool ActiveBobbinIdControl(Ref<BobbinParent> bobbinParent) const;

    // Painted places.

    void AddActivePaintBrushIds(Ref<Slot> slot, int activePaintBrushId);
    void RemoveActivePaintBrushIds(Ref<Slot> slot);
    /// Unlike the list below, this counts a brush that is still hopping in.
    bool IsAnySlotPainted() const;
    const Slots& GetActivePaintBrushSlots() const { return _activePaintBrushSlots; }
    bool GetIsPaintBrushFailureControl() const { return !_activePaintBrushSlots.empty(); }
    /// True when the painted places count as blocked.
    bool FailureControlForPaintBrush() const;

    // Running out of space, or of moves.

    /// When the row is blocked, looks again a moment later.
    void FailedControl();
    /// The second look, which starts the failure.
    void FailedInvokeControl();
    void CancelFailedInvokeControl();
    void InvalidBobbinCheckForFailure();
    void InvalidBobbinCheckForFailureControlAgain();
    void InvalidBobbinCheckForFailureCheckControlAgain();
    void IceFailureControl();
    void IceFailureControlInvokeAgain();
    void IceFailureTime();
    void IceFailureControlForReviveTime();
    /// Flips the bobbins one by one, then opens the fail screen or the offer to keep playing.
    void FailureEffect(bool isOpenFailedPopUp);
    bool GetIsFailureEffectStarted() const { return _isFailureEffectStarted; }
    void SetIsFailureEffectStarted(bool isStarted) { _isFailureEffectStarted = isStarted; }
    bool GetIceFailureControl() const { return _iceFailureControl; }
    void SetIceFailureControl(bool isArmed) { _iceFailureControl = isArmed; }
    bool GetIsIceFailure() const { return _isIceFailure; }
    void SetIsIceFailure(bool isIceFailure) { _isIceFailure = isIceFailure; }
    bool GetIsCompassFailure() const { return _isCompassFailure; }
    void SetIsCompassFailure(bool isCompassFailure) { _isCompassFailure = isCompassFailure; }
    /// A compass failure and a full row at once.
    bool GetIsMultipleFailure() const { return _isMultipleFailure; }

    // Keeping playing.

    void MultipleFailureControl();
    /// Frees as many places as the out-of-space popup has offered.
    void ReviveTime();
    void ReviveTime(int placesToFree);
    void IceReviveTime();
    /// Turns back every bobbin that is not in one of `reviveSlots`.
    void ReviveEffect(const Slots& reviveSlots = {});
    void AddReviveSlot(Ref<Slot> reviveSlot);
    void RemoveReviveSlot(Ref<Slot> reviveSlot);

private:
    void OnStart() override;
    Ref<Slot> FirstEmptySlot() const;
    Ref<Slot> FirstEmptySlotPaintedWith(int bobbinId) const;
    bool IsBlocked(const Slot& slot) const;
    bool IsRowBlocked() const;
    bool KeepsPlayGoing(const Slot& slot, const KnotHandler& fabric) const;
    bool IsOutOfSpace() const;
    void StartFailure();
    void Reschedule(float seconds, void (SlotManager::*check)());
    Routine FailureRoutine(bool isOpenFailedPopUp);
    /// Returns the revive slots that it has filled.
    Slots FreePlaces(int count);
    void ReleaseInnerBobbins();

    Ref<ReviveManager> reviveManager;
    Slots slots;
    Ref<Slot> firstLockSlot;
    Ref<Slot> secondLockSlot;
    int _slotsCount = 0;
    int _currentActiveSlotsCount = 0;
    bool _isFailureEffectStarted = false;
    /// Emptied while the failure routine walks the row.
    Slots _reviveSlotsToBeDeleted;
    bool _iceFailureControl = false;
    bool _isIceFailure = false;
    bool _isCompassFailure = false;
    bool _isReviveTimeForTwoSlot = false;
    Slots _activePaintBrushSlots;
    bool _isFirstSlotEffect = false;
    bool _isSecondSlotEffect = false;
    bool _isFirstSlotUnlockEffect = false;
    bool _isSecondSlotUnlockEffect = false;
    bool _isMultipleFailure = false;
    bool _notAgainBobbinControlForShuffle = false;
    int _bobbinCompletedCounter = 0;
};

void InstallSlots(Node& root);

}  // namespace vintral
