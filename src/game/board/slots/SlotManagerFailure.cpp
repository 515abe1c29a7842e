/*
 * Decides when a level can no longer go on, and runs the failure that follows. FailedControl takes
 * a first look at the row and, if it is blocked, leaves the verdict to a delayed
 * FailedInvokeControl, which asks harder questions. Bobbins that cannot be reached and a board of
 * nothing but ice have delayed chains of their own, where later looks test the board again before
 * acting. The row and ice chains fail through FailureManager, while the unreachable one calls
 * FailureEffect itself. While the routine flips bobbins, `_isFailureEffectStarted` makes revive
 * slots wait in `_reviveSlotsToBeDeleted` before they leave the row.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBooster.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

/// Long enough for a rope that is about to start to have started.
constexpr float SecondLookSeconds = 0.21f;

bool IsAnyFabricMoving() {
    const FabricList& fabrics = KnotManager::Instance()->GetKnotHandlers();
    return std::ranges::any_of(fabrics, [](const auto& fabric) { return fabric->GetIsContinue(); });
}

bool IsFull(const BobbinParent& bobbin) {
    return bobbin.GetBobbinModel()->GetAreAllRopesFull();
}

bool IsBeingFed(const BobbinParent& bobbin) {
    return bobbin.GetBobbinModel()->GetActiveKnotRopeCountForFailureControl() > 0;
}

// Only the first knot is compared, so a matching knot further back does not help, and a locked
// parent rules out even a match.
bool CanServe(const KnotHandler& fabric, const BobbinParent& bobbin) {
    return fabric.GetFirstKnotId() == bobbin.GetBobbinId() && !fabric.GetFirstKnotsParentIsLocked();
}

/// The registry counts bobbins as touchable, yet no cell would let one go.
bool AreTouchablesOutOfReach() {
    const auto canLeave = [](const auto& cell) { return cell->GetBobbinParent() && cell->isAvailable; };
    return BobbinManager::Instance()->GetTouchableBobbinCount() > 0 &&
           std::ranges::none_of(GridManager::Instance()->GetAllGridCells(), canLeave);
}

bool IsOnlyIceLeft() {
    const auto registry = BobbinManager::Instance();
    return registry->GetIceBobbinCount() > 0 && registry->GetTouchableBobbinCount() < 1;
}

bool HasTouchableBobbinOf(int bobbinId) {
    return std::ranges::any_of(BobbinManager::Instance()->GetTouchableBobbinParents(), [&](const auto& bobbin) {
        return bobbin->GetBobbinId() == bobbinId && !bobbin->GetBobbinModel()->GetIsDisabledModel();
    });
}

bool IsAnyBrushAboutToEnd(const SlotManager::Slots& slots) {
    return std::ranges::any_of(slots, [](const auto& slot) {
        // The brush is asked for its moves only once the slot is known to be painted. A count of 1
        // qualifies because the next completion takes it to 0.
        return slot->GetIsPaintBrush() && slot->GetPaintbrushParent()->GetMoveCount() <= 1;
    });
}

/// A compass can leave no move while places are still free.
void CheckCompasses() {
    LevelMechanicManager::Instance()->FailureControlForCompassParent();
}

/// It has been paid for and may free a place. Each has the row looked at again when it is done.
bool IsBoosterAtWork() {
    return !BoosterManager::Instance()->GetShuffleAvailable() ||
           BoosterObjectsManager::Instance()->GetRainbowYarnBooster()->GetIsAction();
}

bool MayBobbinsStillJoin() {
    const LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    return mechanics.GetActivePendingMergeCount() > 0 || !mechanics.FailureControlForHalfBobbinMode();
}

}  // namespace

// Dropping the pending call first leaves one call per check, timed from the latest request: asked
// at 0 s and again at 0.1 s with a delay of 0.21 s, it runs once, at 0.31 s.
void SlotManager::Reschedule(float seconds, void (SlotManager::*check)()) {
    CancelCalls(check);
    CallAfter(seconds, check);
}

// Out of space.

bool SlotManager::IsBlocked(const Slot& slot) const {
    // A bobbin blocks its place while it is neither full nor being fed. A painted place can be
    // blocked whatever it holds, even nothing, because the answer for brushes is given for the
    // whole row.
    const Ref<BobbinParent> bobbin = slot.GetBobbinParent();
    if (bobbin && !IsFull(*bobbin) && !IsBeingFed(*bobbin)) return true;
    return slot.GetIsPaintBrush() && FailureControlForPaintBrush();
}

bool SlotManager::IsRowBlocked() const {
    // Revive slots are passed over, so an empty one does not make the row count as open. One other
    // place that is not blocked is enough for false.
    return std::ranges::all_of(slots, [this](const auto& slot) { return slot->GetIsReviveSlot() || IsBlocked(*slot); });
}

// True when brushes are in use and no place offers a way on. Say four places hold unfinished
// bobbins and the fifth is empty but painted with id 3: the result is true unless a touchable,
// enabled bobbin has id 3. An empty place without paint would make it false at once.
bool SlotManager::FailureControlForPaintBrush() const {
    if (!GetIsPaintBrushFailureControl()) return false;
    return std::ranges::none_of(slots, [this](const auto& slot) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        if (bobbin && !IsFull(*bobbin)) return false;
        // The place is empty, or soon will be. A completion also counts every brush down.
        if (!slot->GetIsPaintBrush() || (bobbin && IsAnyBrushAboutToEnd(slots))) return true;
        return HasTouchableBobbinOf(slot->GetActivePaintBrushId());
    });
}

void SlotManager::CancelFailedInvokeControl() {
    CancelCalls(&SlotManager::FailedInvokeControl);
    LevelMechanicManager::Instance()->CancelFailureControlForCompassParentInvoke();
}

// Each call starts by cancelling, so the wait begins anew whenever the row is looked at. Where the
// row cannot have failed yet, the compasses are checked at once; otherwise that check is left to
// the second look.
void SlotManager::FailedControl() {
    CancelFailedInvokeControl();
    if (IsAnyFabricMoving()) return CheckCompasses();
    if (!IsRowBlocked()) {
        if (BobbinManager::Instance()->GetTouchableBobbinCount() > 0) {
            Reschedule(SecondLookSeconds, &SlotManager::InvalidBobbinCheckForFailure);
        }
        return CheckCompasses();
    }
    if (MayBobbinsStillJoin()) return CheckCompasses();
    // No Reschedule is needed, as the cancel at the top has already removed an earlier call.
    CallAfter(SecondLookSeconds, &SlotManager::FailedInvokeControl);
}

void SlotManager::FailedInvokeControl() {
    if (IsOutOfSpace()) return StartFailure();
    CheckCompasses();
}

// Every condition here can only veto the failure. The row is tested again because a bobbin may
// have started to fill during the delay, and a single pair of slot and fabric that keeps play
// going settles the answer.
bool SlotManager::IsOutOfSpace() const {
    if (IsAnyFabricMoving() || !IsRowBlocked()) return false;
    for (const auto& fabric : KnotManager::Instance()->GetKnotHandlers()) {
        if (std::ranges::any_of(slots, [&](const auto& slot) { return KeepsPlayGoing(*slot, *fabric); })) return false;
    }
    if (IsBoosterAtWork()) return false;
    const LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    if (mechanics.GetNumberOfMovingKeys() > 0 || mechanics.GetActiveMergedHalfBobbinCount() > 0) return false;
    return !MayBobbinsStillJoin();
}

// An empty place keeps play going unless a brush blocks it. A half bobbin gains nothing from a
// matching first knot and counts only while it is being fed; a merge bobbin whose ropes are all
// full gains nothing from one either.
bool SlotManager::KeepsPlayGoing(const Slot& slot, const KnotHandler& fabric) const {
    const Ref<BobbinParent> bobbin = slot.GetBobbinParent();
    if (!bobbin) return !IsBlocked(slot);
    if (IsFull(*bobbin)) {
        // A full bobbin can still matter through the one inside it, but only in a revive slot. The
        // inner bobbin is read only after GetIsDoubleBobbin has confirmed it.
        const bool releasesInner = slot.GetIsReviveSlot() && bobbin->GetIsDoubleBobbin();
        if (releasesInner && CanServe(fabric, *bobbin->GetDoubleBobbinParent())) return true;
    } else if (CanServe(fabric, *bobbin) && !bobbin->GetIsHalfBobbin()) {
        return !(bobbin->GetIsMergeBobbin() && bobbin->GetBobbinModel()->GetAreMergeBobbinAllRopesFull());
    }
    return IsBeingFed(*bobbin);
}

// Bobbins that cannot be reached. Three looks, since an obstacle may be in the middle of a move.

void SlotManager::InvalidBobbinCheckForFailure() {
    // From FailedControl to the failure this chain takes 0.21 + 1 + 0.15 = 1.36 seconds. A pending
    // second look is cancelled so that the two do not both fail the level.
    if (!AreTouchablesOutOfReach()) return;
    CancelCalls(&SlotManager::FailedInvokeControl);
    Reschedule(1, &SlotManager::InvalidBobbinCheckForFailureControlAgain);
}

void SlotManager::InvalidBobbinCheckForFailureControlAgain() {
    if (!AreTouchablesOutOfReach() || IsAnyFabricMoving()) return;
    CancelCalls(&SlotManager::InvalidBobbinCheckForFailureControlAgain);
    CancelCalls(&SlotManager::FailedInvokeControl);
    Reschedule(0.15f, &SlotManager::InvalidBobbinCheckForFailureCheckControlAgain);
}

void SlotManager::InvalidBobbinCheckForFailureCheckControlAgain() {
    // `true` leads to the fail screen, not to the offer to keep playing.
    if (AreTouchablesOutOfReach() && !IsAnyFabricMoving()) FailureEffect(true);
}

// Nothing left but ice.

void SlotManager::IceFailureControl() {
    if (_iceFailureControl && IsOnlyIceLeft()) Reschedule(0.1f, &SlotManager::IceFailureControlInvokeAgain);
}

void SlotManager::IceFailureControlInvokeAgain() {
    // The flag doubles as a latch: while it is set, further calls return here and cannot push back
    // the pending IceFailureTime.
    if (_isIceFailure || !IsOnlyIceLeft()) return;
    _isIceFailure = true;
    Reschedule(0.22f, &SlotManager::IceFailureTime);
}

void SlotManager::IceFailureTime() {
    if (FailureManager::Instance()->GetIsFailureEffectStarted()) return;
    if (BobbinManager::Instance()->GetIceBobbinCount() > 0 && !IsAnyFabricMoving()) return StartFailure();
    // The ice has gone or a fabric is moving, so the check stands down. `_iceFailureControl` has
    // to be armed again before IceFailureControl will do anything.
    _iceFailureControl = false;
    _isIceFailure = false;
}

void SlotManager::IceFailureControlForReviveTime() {
    // Only records the state, without delay or failure, because ReviveTime reads the flag straight
    // afterwards.
    if (IsOnlyIceLeft()) _isIceFailure = true;
}

// The failure itself.

void SlotManager::StartFailure() {
    FailureManager::Instance()->FailureEffect();
}

void SlotManager::FailureEffect(bool isOpenFailedPopUp) {
    _isFailureEffectStarted = true;
    _reviveSlotsToBeDeleted.clear();
    StartRoutine(FailureRoutine(isOpenFailedPopUp));
}

Routine SlotManager::FailureRoutine(bool isOpenFailedPopUp) {
    // The routine sleeps inside this loop and the row may change meanwhile, so it walks a copy.
    // Places without an available bobbin cost no time: three bobbins take 0.3 seconds, and the
    // screen opens 0.6 seconds later.
    for (const auto& slot : Snapshot(slots)) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        if (!bobbin || !bobbin->GetIsAvailable()) continue;
        bobbin->FailureEffect();
        co_await Seconds(0.1f);
    }

    // The flag must fall before the list is walked. A revive slot removed from here on then leaves
    // the row directly instead of being added to the list in mid-loop.
    _isFailureEffectStarted = false;
    for (const auto& slot : _reviveSlotsToBeDeleted) RemoveSlot(slot);
    _reviveSlotsToBeDeleted.clear();
    BoosterManager::Instance()->DeactivateBooster(false);
    co_await Seconds(0.6f);

    if (isOpenFailedPopUp) {
        AudioManager::Instance()->PlaySound(SoundName::Fail);
        FailureManager::Instance()->Open();
    } else {
        PopUpManager::Instance()->OpenOutOfSpacePopUp();
    }
}

}  // namespace vintral
