/*
 * Keeps the slots in row order, picks the empty place for a bobbin and decides which bobbins are
 * offered knots. At the start each extra slot is locked, set to unlock or put straight into the
 * row; an unlocking one inserts itself when its effect ends. Slots report when they are taken or
 * emptied, and that drives the last-place warning and the scissors booster. BobbinControl then
 * goes through the row and passes the bobbins that still have room to KnotManager.
 */
#include "game/board/slots/SlotManager.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/board/slots/Slot.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"

namespace vintral {
namespace {

constexpr int AtFront = 0;
constexpr int AtEnd = -1;

enum class Extra { Locked, Unlocking, Open };

/// An extra place unlocks in front of the player once, the first time that its level is played.
Extra SetUpExtraSlot(Slot& slot, int unlockLevel, const Saved<int>& isEffectPlayed) {
    const int level = PlayerData::LevelNumber();
    // With an unlock level of 10, level 9 gives Locked, the first visit to level 10 gives
    // Unlocking, and a replay of level 10 or any later level gives Open.
    if (level > unlockLevel || (level == unlockLevel && isEffectPlayed.Get() != 0)) return Extra::Open;
    slot.SetLockSlot(unlockLevel);
    if (level < unlockLevel) return Extra::Locked;
    // Saved before the effect has played, so leaving the level halfway still counts as having seen
    // it.
    isEffectPlayed.Set(1);
    return Extra::Unlocking;
}

template <class Test>
Ref<Slot> FirstEmpty(const SlotManager::Slots& slots, Test isWanted) {
    for (const auto& slot : slots) {
        if (!slot->GetBobbinParent() && isWanted(*slot)) return slot;
    }
    return nullptr;
}

}  // namespace

// The row.

void SlotManager::OnStart() {
    SetSlotForRemote();
}

void SlotManager::SetSlotForRemote() {
    // Must hold at least two levels, one for each extra slot, because at throws on a missing
    // entry.
    const std::vector<int>& levels = RemoteManager::Instance()->levelSlotBoxCounts;

    const Extra first = SetUpExtraSlot(*firstLockSlot, levels.at(0), PlayerData::IsFirstSlotUnlockEffectPlayed);
    _isFirstSlotEffect = first == Extra::Locked;
    _isFirstSlotUnlockEffect = first == Extra::Unlocking;
    if (first == Extra::Open) InsertSlot(firstLockSlot, AtFront);

    const Extra second = SetUpExtraSlot(*secondLockSlot, levels.at(1), PlayerData::IsSecondSlotUnlockEffectPlayed);
    _isSecondSlotEffect = second == Extra::Locked;
    _isSecondSlotUnlockEffect = second == Extra::Unlocking;
    if (second == Extra::Open) InsertSlot(secondLockSlot, AtEnd);

    // Counted after both insertions. A slot that is still to unlock isn't included and adds itself
    // in Slot::FinishUnlock.
    _slotsCount = Count(slots);
}

void SlotManager::LockSlotEffectControl() {
    if (_isFirstSlotEffect) firstLockSlot->LockEffect();
    if (_isSecondSlotEffect) secondLockSlot->LockEffect();
    // Clearing the flag as it is read makes the unlocking run once, whereas a locked slot repeats
    // its effect on every call.
    if (std::exchange(_isFirstSlotUnlockEffect, false)) firstLockSlot->UnlockEffect(AtFront);
    if (std::exchange(_isSecondSlotUnlockEffect, false)) secondLockSlot->UnlockEffect(AtEnd);
}

void SlotManager::InsertSlot(Ref<Slot> slot, int index) {
    // An index outside the row, AtEnd included, means the end. On an empty row AtFront takes that
    // path too, with the same result.
    slots.insert(HasIndex(slots, index) ? slots.begin() + index : slots.end(), slot);
}

void SlotManager::RemoveSlot(Ref<Slot> slot) {
    Remove(slots, slot);
}

void SlotManager::DisableSlot(Ref<Slot> slot) {
    slot->node.SetActive(false);
    RemoveSlot(slot);
    DecreaseSlotsCount();
}

void SlotManager::AddDisabledSlot(Ref<Slot> slot, int insert) {
    // A slot that is still active was never taken out by DisableSlot, and inserting it again would
    // list and count it twice.
    if (slot->node.ActiveSelf()) return;
    slot->node.SetActive(true);
    InsertSlot(slot, insert);
    IncreaseSlotsCount();
}

// Choosing a place.

Ref<Slot> SlotManager::FirstEmptySlot() const {
    return FirstEmpty(slots, [](const Slot&) { return true; });
}

Ref<Slot> SlotManager::FirstEmptySlotPaintedWith(int bobbinId) const {
    return FirstEmpty(slots, [bobbinId](const Slot& slot) { return slot.IsPaintedWith(bobbinId); });
}

// Null when the row has no empty place.
Ref<Slot> SlotManager::GetSlot(int bobbinId) const {
    const Ref<Slot> painted = FirstEmptySlotPaintedWith(bobbinId);
    return painted ? painted : FirstEmptySlot();
}

Ref<Slot> SlotManager::GetSlotForPaintBrush(int bobbinId, Ref<BobbinParent> bobbinParent, bool isAnotherMode) {
    Ref<Slot> found = FirstEmptySlotPaintedWith(bobbinId);
    // The second choice has to be free of paint, so a place with a brush of another colour is
    // passed over and the result can be null although the row has room.
    if (!found) found = FirstEmpty(slots, [](const Slot& slot) { return !slot.GetIsPaintBrush(); });
    if (found && isAnotherMode) {
        // The old brush is put away first, because SetPaintBrush overwrites the slot's only
        // pointer to it.
        if (const Ref<PaintbrushParent> oldBrush = found->GetPaintbrushParent()) oldBrush->Disabled();
        LevelMechanicManager::Instance()->RemovePaintedSlot(found);
        found->SetPaintBrush(bobbinParent);
    }
    return found;
}

int SlotManager::GetAvailableSlotsCount() const {
    const auto empty = std::ranges::count_if(slots, [](const auto& slot) { return !slot->GetBobbinParent(); });
    // Capped because the callers here only ask whether exactly one is left: five empty places give
    // 2, and a full row gives 0.
    return std::min(static_cast<int>(empty), 2);
}

// Places in use.

void SlotManager::IncreaseActiveSlotCount(bool withRedEffectControl) {
    ++_currentActiveSlotsCount;
    if (withRedEffectControl) RedEffectControl();
}

void SlotManager::DecreaseActiveSlotCount() {
    --_currentActiveSlotsCount;
    // With no bobbin left in the row, the scissors have nothing to work on.
    if (_currentActiveSlotsCount <= 0) BoosterManager::Instance()->DeactiveWithIdBoostersControl(BoosterId::Scissors);
}

void SlotManager::RedEffectControl() {
    if (_isReviveTimeForTwoSlot) return;
    // A count of exactly one guarantees that FirstEmptySlot finds a slot.
    if (GetAvailableSlotsCount() == 1) return FirstEmptySlot()->RedEffect();
    BoosterManager::Instance()->OpenOrCloseArrowForLastSlotEffect(false, true);
}

void SlotManager::BoosterArrowTutorialControl(bool withHaptic) {
    // The arrow stays closed while any rope is on a trip, even with one place left.
    const bool opens = KnotRopeManager::Instance()->GetActiveKnotRopeCount() < 1 && GetAvailableSlotsCount() == 1;
    BoosterManager::Instance()->OpenOrCloseArrowForLastSlotEffect(opens, withHaptic);
}

void SlotManager::SetEnabledTouchableActiveSlots(bool enabled) {
    for (const auto& slot : slots) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        // Switching off covers every slot in the row, so none stays touchable after its bobbin has
        // left. Switching on skips empty slots and half or merging bobbins, and only a bobbin
        // without a rope on its way gets the animation.
        if (!enabled) {
            slot->SetTouchableSlot(false);
            if (bobbin) bobbin->GetBobbinMovement()->CenterPointAnimateControl(false);
        } else if (bobbin && !bobbin->GetIsHalfBobbin() && !bobbin->GetIsMergeBobbin()) {
            slot->SetTouchableSlot(true);
            const bool isIdle = bobbin->GetBobbinModel()->GetActiveKnotRopeCount() <= 0;
            if (isIdle) bobbin->GetBobbinMovement()->CenterPointAnimateControl(true);
        }
    }
}

// Feeding.

SlotManager::Slots SlotManager::GetSlotsInTurn() const {
    // Sorting a copy leaves the row's order alone, and BobbinControl can loop over it while slots
    // leave the row.
    Slots inTurn = slots;
    SortBy(inTurn,
           [](const auto& slot) { return std::pair(slot->GetIsReviveSlot(), -slot->GetCurrentOpenRopeValue()); });
    return inTurn;
}

void SlotManager::BobbinControl() {
    if (BobbinManager::Instance()->GetIceBobbinCount() > 0) _iceFailureControl = true;

    for (const auto& slot : GetSlotsInTurn()) {
        // Read when the slot's turn comes, since feeding an earlier bobbin may have changed the
        // row.
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        if (!bobbin || bobbin->GetIsHalfBobbin() || ActiveBobbinIdControl(bobbin)) continue;
        KnotManager::Instance()->BobbinControl(bobbin);
    }
    IceFailureControl();
}

// True means that the bobbin is to be skipped. With a bobbinRopeCount of 9, an open value of 8
// still lets it through and 9 does not.
bool SlotManager::ActiveBobbinIdControl(Ref<BobbinParent> bobbinParent) const {
    const Ref<BobbinModel> model = bobbinParent->GetBobbinModel();
    return !bobbinParent->GetIsAvailable() || model->GetAreAllRopesFull() ||
           model->GetCurrentOpenRopeValue() >= LocalRemoteManager::Instance()->bobbinRopeCount;
}

void SlotManager::BobbinControlForShuffle() {
    // Only the first call gets past this until the flag is lowered again, so several callers can
    // report the end of one shuffle.
    if (std::exchange(_notAgainBobbinControlForShuffle, true)) return;
    BobbinControl();
    AudioManager::Instance()->PlayOrStopShuffle(false);
    BoosterManager::Instance()->SetShuffleAvailable(true);
    KnotManager::Instance()->SetForceShuffleDifferentColor(false);
}

// Painted places.

bool SlotManager::IsAnySlotPainted() const {
    return std::ranges::any_of(slots, [](const auto& slot) { return slot->GetIsPaintBrush(); });
}

void SlotManager::AddActivePaintBrushIds(Ref<Slot> slot, int activePaintBrushId) {
    // A slot that is already listed keeps the colour it has, so it must be removed before it can
    // take another.
    if (AddUnique(_activePaintBrushSlots, slot)) slot->SetActivePaintBrushId(activePaintBrushId);
}

void SlotManager::RemoveActivePaintBrushIds(Ref<Slot> slot) {
    // The id falls back to -1 only if the slot was listed, which keeps list and id in step.
    if (Remove(_activePaintBrushSlots, slot)) slot->SetActivePaintBrushId(-1);
}

}  // namespace vintral
