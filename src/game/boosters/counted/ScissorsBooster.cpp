/*
 * Runs the scissors in one of two ways, chosen by a remote setting. Either the player taps a slot,
 * with the slots made touchable from ApplyBoost until RemoveBoost, or CutAutomatically picks a
 * slot and starts the cut at once, sending a bobbin from the grid if no slot can be cut.
 * RemoveBoost spends the use and plays the scissors. The tutorial first sends a suitable bobbin to
 * a slot and then follows the same two ways.
 */
#include "game/boosters/counted/ScissorsBooster.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/TouchManager.h"
#include "game/board/grid/TutorialManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/counted/TutorialSteps.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/ice/IceParent.h"

namespace vintral {
namespace {

constexpr Vec3 FirstSlotFinger{-1.78f, 1.039f, -3.9f};
/// Among the bar's children, where the tutorial's fade comes after the first two buttons.
constexpr int BehindTheFade = 0;
constexpr int OverTheFade = 3;

/// In any other mode the scissors choose the slot themselves.
bool PlayerTapsSlot() {
    return RemoteManager::Instance()->scissorsBoosterMode == 0;
}

bool CanBeCut(const Slot& slot) {
    // An empty slot has no bobbin and fails here. Full bobbins, half bobbins and slots already
    // being cut are left out as well.
    const Ref<BobbinParent> bobbin = slot.GetBobbinParent();
    return bobbin && !bobbin->GetBobbinModel()->GetAreAllRopesFull() && !bobbin->GetIsHalfBobbin() &&
           !slot.GetIsScissorsActive();
}

/// The emptiest bobbin, and one in a revive slot only when there is no other.
Ref<Slot> PickSlot() {
    SlotManager::Slots slots = SlotManager::Instance()->GetSlots();
    std::erase_if(slots, [](const Ref<Slot>& slot) { return !CanBeCut(*slot); });
    // std::ranges::min must not be given an empty range.
    if (slots.empty()) return nullptr;
    return std::ranges::min(slots, {}, [](const Ref<Slot>& slot) {
        // Pairs compare their first part first, and false sorts before true: an ordinary slot with
        // 2 open ropes, (false, 2), beats a revive slot with none, (true, 0). Between equals the
        // earlier slot wins.
        return std::pair(slot->GetIsReviveSlot(), slot->GetCurrentOpenRopeValue());
    });
}

bool CanBeSent(const GridCell& cell) {
    const Ref<BobbinParent> bobbin = cell.GetBobbinParent();
    return bobbin && cell.GetBlockerCount() < 1 && !bobbin->GetIsHalfBobbin() &&
           bobbin->GetBobbinModel()->GetIsOpen() && cell.isAvailable && !cell.GetIsStuck();
}

/// The cut is made, and paid for, when it lands.
void SendBobbinToBeCut() {
    GridManager& grid = *GridManager::Instance();
    // Works on a snapshot, so a tap that changes the grid cannot disturb the loop. The first
    // bobbin that can be sent is taken and the search ends.
    for (const Ref<GridCell>& cell : Snapshot(grid.GetAllGridCells())) {
        if (!CanBeSent(*cell)) continue;
        const Ref<BobbinParent> bobbin = cell->GetBobbinParent();
        if (bobbin->GetIsIceBobbin()) bobbin->GetIceParent()->ReviveIce(bobbin);
        grid.OnGridTapped(cell, false, false, true);
        return;
    }
}

int KnotsAtTheFronts(int colorId) {
    int count = 0;
    for (const Ref<KnotHandler>& fabric : KnotManager::Instance()->GetKnotHandlers()) {
        // Counts a fabric only if its first knot has the colour; the same colour further back does
        // not help.
        if (fabric->GetFirstKnotId() == colorId) count += fabric->GetCalculateActiveKnotCount();
    }
    return count;
}

void OfferSlots(bool isOffered) {
    SlotManager::Instance()->SetEnabledTouchableActiveSlots(isOffered);
    // Slots and bobbins are touchable in turn, so a tap meant for a slot cannot send another
    // bobbin.
    TouchManager::Instance()->SetBobbinsTouchIsAvailable(!isOffered);
    BoosterObjectsManager::Instance()->OpenOrCloseScissorsFade(isOffered);
}

}  // namespace

void ScissorsBooster::OnTap() {
    if (IsRainbowYarnAtWork() || !UseControl()) return;
    // Only the manual way needs a filled slot beforehand; the automatic one can send a bobbin
    // itself. The check comes before CancelOtherBooster, so a refused tap leaves another active
    // booster alone.
    if (PlayerTapsSlot() && SlotManager::Instance()->GetCurrentActiveSlotCount() <= 0) {
        HapticManager::Instance()->PlayWarning();
        return;
    }
    CancelOtherBooster();
    PlayerTapsSlot() ? BaseBooster::OnTap() : CutAutomatically();
}

void ScissorsBooster::CutAutomatically() {
    BoosterManager& bar = *BoosterManager::Instance();
    OpenOrCloseGreenOutline(true);
    CloseGreenOutlineInvoke();
    if (bar.GetIsTutorialTime()) BoosterTutorial::ReleaseScreen();

    if (const Ref<Slot> slot = PickSlot()) {
        bar.ActivateBooster(*this);
        slot->ScissorsActivate();
    } else {
        SendBobbinToBeCut();
    }
}

void ScissorsBooster::ApplyBoost() {
    OfferSlots(true);
}

void ScissorsBooster::RemoveBoost(bool isConsumeUse) {
    if (isConsumeUse) {
        // ShuffleBooster::OnTap refuses while this is false, which keeps the fabrics in place
        // during the cut.
        BoosterManager::Instance()->SetShuffleAvailable(false);
        ConsumeUse();
        BoosterObjectsManager::Instance()->MoveScissors();
    }
    // Runs for a cancellation too, or the bobbins would stay untouchable.
    OfferSlots(false);
    // The automatic way has already dealt with its outline in CutAutomatically.
    if (PlayerTapsSlot()) OpenOrCloseGreenOutline(false);
}

// The tutorial.

void ScissorsBooster::StartTutorial() {
    using namespace BoosterTutorial;
    if (PlayerTapsSlot()) {
        BeginTutorial(BoosterManager::NoException);
    } else {
        BoosterManager& bar = *BoosterManager::Instance();
        bar.OpenOrCloseBlackFade(true);
        // Starting from scissors, bobbins up, fade, shuffle, the first move gives shuffle,
        // scissors, bobbins up, fade, and the second shuffle, bobbins up, fade, scissors. Only the
        // scissors then lie over the fade.
        bar.Booster(BoosterId::Shuffle).node.SetSiblingIndex(BehindTheFade);
        node.SetSiblingIndex(OverTheFade);
        BeginTutorial(boosterID);
    }

    const Cells candidates = GetValidGridCells(GridManager::Instance()->GetAllGridCells());
    // Prefers the cell found by the shared tutorial step, and falls back on a colour that is
    // scarce at the fronts.
    Ref<GridCell> found = FindTargetCell(candidates);
    if (!found) found = FindCellWithLowKnotCount(candidates);
    // Without a bobbin sent to a slot there is nothing to teach, so the calls below must not be
    // scheduled.
    if (!SendToSlotOrEnd(MoveColorToFirst(found, candidates))) return;

    CallAfter(FingerDelay, &ScissorsBooster::TutorialInvoke);
    // When the player has to tap a slot, the board must stay open to touches, so it is locked only
    // in the automatic way.
    if (!PlayerTapsSlot()) CallAfter(BoardLockDelay, &ScissorsBooster::SetTouchManagerShouldUpdateWorkInvoke);
}

Ref<GridCell> ScissorsBooster::FindCellWithLowKnotCount(const std::vector<Ref<GridCell>>& cells) {
    for (const Ref<GridCell>& cell : cells) {
        // With a rope count of 3, a colour with 2 knots at the fronts is chosen and one with 3 is
        // passed over.
        if (KnotsAtTheFronts(cell->GetBobbinId()) < LocalRemoteManager::Instance()->bobbinRopeCount) return cell;
    }
    return nullptr;
}

void ScissorsBooster::TutorialInvoke() {
    if (!PlayerTapsSlot()) return BoosterTutorial::PointAtButton(boosterID);

    OnTap();
    // With no bobbin in a slot the tap is refused, and nothing would switch the buttons back on.
    if (!GetIsTapped()) return BoosterManager::Instance()->TutorialDeactiveControl();
    TutorialManager::Instance()->SetFinger(FirstSlotFinger.x, FirstSlotFinger.y, FirstSlotFinger.z);
}

void ScissorsBooster::SetTouchManagerShouldUpdateWorkInvoke() {
    BoosterTutorial::LockBoard();
}

}  // namespace vintral
