/*
 * Lets play go on after a failure. ReviveTime first has MultipleFailureControl settle which
 * failures hold, then moves bobbins out of the row with FreePlaces, turns the others back with
 * ReviveEffect and looks for ice last. AddReviveSlot and RemoveReviveSlot bring revive slots into
 * the row and out of it, in step with the failure routine.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/slots/ReviveManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/menus/fail/OutOfSpacePopUp.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

void EnableBoosterButtons() {
    BoosterManager::Instance()->SetBoostersBtnInteractable(true);
}

}  // namespace

void SlotManager::MultipleFailureControl() {
    if (_isCompassFailure) {
        _isMultipleFailure = std::ranges::all_of(
            slots, [](const auto& slot) { return slot->GetIsReviveSlot() || slot->GetBobbinParent(); });
    } else {
        LevelMechanicManager::Instance()->FailureControlForCompassParentForReviveTime();
        // The compass flag was false on entering this branch, so it is true here only if the call
        // above has set it.
        _isMultipleFailure = _isCompassFailure;
    }
    if (_isCompassFailure) LevelMechanicManager::Instance()->DisabledCompassParentForRevive();
    // With the ice flag cleared, ReviveTime goes on to test for ice anew at its end.
    if (_isMultipleFailure) _isIceFailure = false;
}

void SlotManager::ReviveTime() {
    ReviveTime(PopUpManager::Instance()->GetOutOfSpacePopUp()->GetKeepPlayingTargetSlotCount());
}

void SlotManager::ReviveTime(int placesToFree) {
    // Comes first because the branches below read the flags that it settles.
    MultipleFailureControl();
    const auto registry = BobbinManager::Instance();
    const bool hasMovesLeft = registry->GetTouchableBobbinCount() > 0 || registry->GetIceBobbinCount() > 0;
    if (!hasMovesLeft && !_isCompassFailure && !_isMultipleFailure) {
        ReleaseInnerBobbins();
        EnableBoosterButtons();
        return;
    }

    _isReviveTimeForTwoSlot = RemoteManager::Instance()->keepPlayingSlotCount > 1;
    // Taking the compasses away is enough when the row was not full.
    ReviveEffect(_isCompassFailure && !_isMultipleFailure ? Slots() : FreePlaces(std::max(placesToFree, 1)));
    BoosterArrowTutorialControl(false);
    EnableBoosterButtons();
    _isReviveTimeForTwoSlot = false;

    // An ice failure known beforehand ends the work here. Otherwise the board is tested again
    // after the places were freed.
    if (_isIceFailure) return;
    IceFailureControlForReviveTime();
    if (_isIceFailure) registry->IceRevive();
}

// May return fewer than `count`, when bobbins or revive slots run out. With `count` 2 and three
// bobbins in unpainted places, the first two move and the third ends the loop. The walk uses a
// copy because revive slots join the front of the row meanwhile.
SlotManager::Slots SlotManager::FreePlaces(int count) {
    Slots filled;
    for (const auto& slot : Snapshot(slots)) {
        if (slot->GetIsReviveSlot() || !slot->GetBobbinParent() || slot->GetIsPaintBrush()) continue;
        if (Count(filled) == count) break;
        const Ref<Slot> reviveSlot = reviveManager->AddReviveSlot(slot->GetBobbinParent(), false);
        // Checked before the old place is cleared, so a bobbin without a revive slot stays where
        // it is.
        if (!reviveSlot) break;
        filled.push_back(reviveSlot);
        slot->SetBobbinParent(nullptr, false, 0);
        slot->GetSlotBar()->Close();
        // The revive slot has counted twice: once for its bobbin and once for joining the row.
        DecreaseActiveSlotCount();
    }
    return filled;
}

void SlotManager::ReleaseInnerBobbins() {
    for (const auto& slot : Snapshot(slots)) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        // Without a place to go the inner bobbin stays where it is, or it would be lost.
        if (!bobbin || !bobbin->GetIsDoubleBobbin() || !reviveManager->GetAvailableSlot()) continue;
        bobbin->SetNullDoubleBobbinParent();
        reviveManager->AddReviveSlot(bobbin->GetDoubleBobbinParent(), true);
    }
}

void SlotManager::IceReviveTime() {
    BobbinManager::Instance()->IceRevive();
    // No places are freed, so the empty default list turns back every bobbin in the row.
    ReviveEffect();
    EnableBoosterButtons();
}

void SlotManager::ReviveEffect(const Slots& reviveSlots) {
    for (const auto& slot : slots) {
        if (slot->GetBobbinParent() && !Contains(reviveSlots, slot)) slot->GetBobbinParent()->ReviveEffect();
    }
}

void SlotManager::AddReviveSlot(Ref<Slot> reviveSlot) {
    // A slot taken into use again during the failure routine must come off this list, or the
    // routine would remove it along with its new bobbin. If it never left the row, it is neither
    // inserted nor counted a second time.
    Remove(_reviveSlotsToBeDeleted, reviveSlot);
    if (Contains(slots, reviveSlot)) return;
    InsertSlot(reviveSlot, 0);
    IncreaseActiveSlotCount(RemoteManager::Instance()->keepPlayingSlotCount <= 1);
}

void SlotManager::RemoveReviveSlot(Ref<Slot> reviveSlot) {
    reviveSlot->node.SetActive(false);
    // The slot is hidden at once, but leaves the row only when the flipping is over.
    if (_isFailureEffectStarted) {
        _reviveSlotsToBeDeleted.push_back(reviveSlot);
    } else {
        RemoveSlot(reviveSlot);
    }
}

}  // namespace vintral
