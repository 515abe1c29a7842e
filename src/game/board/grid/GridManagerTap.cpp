/*
 * Carries a tap through from the test that the bobbin can leave to the obstacles that react to it.
 * OnGridTapped gathers what the steps share in a Tap, finds a waiting half or a slot, sends the
 * bobbin off, steps the board and refills the freed cell. For a stuck pair, StuckModeControl then
 * taps the partner through OnGridTapped again, as a follower, and the follower leaves out the ice,
 * zipper bag and colour switch steps that the first bobbin has already run.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridPathChecker.h"
#include "game/board/grid/TapFeedback.h"
#include "game/board/grid/TutorialManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/LevelStats.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/markers/Lastic.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"

namespace vintral {
namespace {

/// How long a block chain takes to let go of its cell.
constexpr float BlockChainReleaseSeconds = 0.25f;

// Returns null when there is no slot or just a revive slot. A slot without a paint brush is taken
// as it is. One painted in another colour leads to a new search among the painted slots; one
// painted in the bobbin's colour is kept, unless the bobbin is a paint brush itself and has to be
// placed by its own search.
Ref<Slot> ChooseSlot(Ref<BobbinParent> bobbin) {
    SlotManager& row = *SlotManager::Instance();
    const int color = bobbin->GetBobbinId();
    const Ref<Slot> slot = row.GetSlot(color);
    if (!slot || slot->GetIsReviveSlot()) return nullptr;
    if (!slot->GetIsPaintBrush()) return slot;
    if (!slot->IsPaintedWith(color)) return row.GetSlotForPaintBrush(color, nullptr, false);
    return bobbin->GetIsPaintBrush() ? row.GetSlotForPaintBrush(color, bobbin, true) : slot;
}

}  // namespace

/// What the steps of one tap share.
struct GridManager::Tap {
    Ref<GridCell> cell;
    Ref<BobbinParent> bobbin;
    /// The bobbin is being pulled along by its stuck partner: the move has been made already.
    bool isFollower = false;
    /// The bobbin has a stuck partner, and there may be no room for that.
    bool isStuck = false;
    // Also set when the partner's cell is locked. A merge may clear it again, as the first bobbin
    // then takes no slot.
    bool isOnlyOneSlot = false;
    /// None when the bobbin merges with a waiting half.
    Ref<Slot> slot;
};

void GridManager::OnGridTapped(Ref<GridCell> tappedGridCell, bool useHapticFeedbackForNotTouchable, bool isStuckCell,
                               bool isScissorsAnotherMode) {
    // Set before the early returns, so a tap on a blocked cell also reads as a success;
    // RefuseForLackOfSlot is what clears it. A follower's tap sets it anew.
    _isSuccessOnGridTapped = true;
    if (!tappedGridCell || !CanLeave(*tappedGridCell, useHapticFeedbackForNotTouchable)) return;
    if (!tappedGridCell->HasShownBobbin()) return;

    GridCell& cell = *tappedGridCell;
    // The stuck flag is copied here because SendBobbin clears it on both cells, while later steps
    // still need to know.
    Tap tap{.cell = cell, .bobbin = cell.bobbinParent, .isFollower = isStuckCell, .isStuck = cell.GetIsStuck()};
    // Two bobbins need two free slots, and a locked partner can't come along. The partner cell is
    // read only when the tapped one is stuck.
    tap.isOnlyOneSlot =
        tap.isStuck && (SlotManager::Instance()->GetAvailableSlotsCount() < 2 || cell.stuckModeGridCell->GetIsLocked());
    // The merge is tried first and, if it succeeds, TakeSlot doesn't run, so tap.slot stays null
    // and no slot is used up.
    if (!MergeWithWaitingHalf(tap) && !TakeSlot(tap)) {
        RefuseForLackOfSlot(tap);
        return;
    }
    if (isScissorsAnotherMode) _scissorsAnotherModeActiveSlot = tap.slot;

    SendBobbin(tap);
    StepBoardMechanics();
    const bool hasReleasedChains = cell.ReleaseBlockChains();
    RefillFreedCell(tap);
    // Comes after the tapped cell has been refilled, since the partner's tap runs the whole
    // sequence again for its own cell.
    if (tap.isStuck) StuckModeControl(cell, tap.isOnlyOneSlot);
    LevelManager::Instance()->isInGameFirstTapState = true;

    if (hasReleasedChains) {
        CallAfter(BlockChainReleaseSeconds, &GridManager::ControlForSlinkyStuckControlInvoke);
    } else {
        ControlForSlinkyStuckControlInvoke();
    }
}

bool GridManager::CanLeave(GridCell& cell, bool withFeedback) const {
    // An opened cell may leave even if it is locked. A follower depends on this line:
    // StuckModeControl sets the flag on the partner, which may have no free path of its own.
    if (cell.isAvailable) return true;
    if (cell.GetIsLocked()) return false;
    if (GridPathChecker::Instance()->IsPathAvailableToAnyTarget(cell, _topGrids)) return true;

    if (withFeedback) PlayRefusalHaptic();
    if (cell.bobbinParent) {
        if (withFeedback) NudgeBobbin(*cell.bobbinParent);
        cell.bobbinParent->TapScaleEffectForCreative();
    }
    return false;
}

bool GridManager::MergeWithWaitingHalf(Tap& tap) {
    if (!tap.bobbin->GetIsHalfBobbin()) return false;
    const Ref<BobbinParent> waiting = LevelMechanicManager::Instance()->AddActiveHalfBobbinParentAndControl(tap.bobbin);
    if (!waiting) return false;
    tap.bobbin->GetBobbinMovement()->MergeHalfBobbins(waiting, tap.bobbin);
    // The merge left the slots alone, so the partner needs one free slot rather than two: with
    // exactly one free the flag is lifted, with none it is set.
    if (tap.isOnlyOneSlot) tap.isOnlyOneSlot = SlotManager::Instance()->GetAvailableSlotsCount() == 0;
    return true;
}

bool GridManager::TakeSlot(Tap& tap) {
    tap.slot = ChooseSlot(tap.bobbin);
    // The slot gets its bobbin before SendBobbin starts the move.
    if (tap.slot) tap.slot->SetBobbinParent(tap.bobbin, false, 0);
    return static_cast<bool>(tap.slot);
}

void GridManager::RefuseForLackOfSlot(const Tap& tap) {
    if (tap.cell->isAvailable) NudgeBobbin(*tap.bobbin);
    LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    // MergeWithWaitingHalf has already put a half bobbin forward as active, so a refused one has
    // to go back.
    mechanics.ReturnHalfBobbinToBoard(tap.bobbin);
    if (tap.bobbin->GetIsHyperactiveBobbin()) {
        mechanics.AddPendingHyperactiveParent(tap.bobbin->GetBobbinModel()->GetHyperactiveParent());
    }
    PlayRefusalHaptic();
    _isSuccessOnGridTapped = false;
}

void GridManager::SendBobbin(const Tap& tap) {
    GridCell& cell = *tap.cell;
    if (tap.isStuck) {
        // Both flags are cleared before the partner is tapped; otherwise the partner's tap would
        // count as stuck and tap this cell in turn.
        cell.SetIsStuck(false);
        cell.stuckModeGridCell->SetIsStuck(false);
    }
    TutorialManager::Instance()->TutorialControl();
    HapticManager::Instance()->PlaySoft();
    // The tap may have passed on the path check alone, with the flag still unset.
    cell.isAvailable = true;
    BobbinManager::Instance()->RemoveZipperBagBobbinParent(tap.bobbin);
    if (!tap.isFollower) SwitchColors(tap);
    // Has to run before SetIsOccupied(false) below, because it leaves the pins of an occupied loop
    // cell alone.
    BlockerTapControl(cell, tap.isFollower);

    AudioManager::Instance()->PlaySound(SoundName::BobbinSelect);
    LevelStats::Add("move_count", 1);
    // The slot is null here after a merge.
    tap.bobbin->GetBobbinMovement()->MoveBobbin(tap.bobbin, tap.slot);
    if (cell.GetIsLinkedChain()) cell.SetIsLinkedChain(false);
    cell.SetConveyorBobbinParent(nullptr);
    cell.SetIsOccupied(false);
}

/// A stuck pair is one move, so the colours switch once, after both bobbins have given up their switchers.
void GridManager::SwitchColors(const Tap& tap) {
    const Ref<BobbinParent> partner = tap.isStuck ? tap.cell->stuckModeGridCell->bobbinParent : nullptr;
    // A partner that must stay for lack of room keeps its switcher, and the colours then switch in
    // the first call.
    const bool switcherFollows = partner && partner->GetIsColorSwitcher() && !tap.isOnlyOneSlot;
    BobbinColorSwitcherControl(tap.bobbin, !switcherFollows);
    if (switcherFollows) BobbinColorSwitcherControl(partner, true);
}

void GridManager::BobbinColorSwitcherControl(Ref<BobbinParent> bobbinParent, bool isSwitchControl) {
    if (bobbinParent->GetIsColorSwitcher()) {
        // Only one marker of the pair is listed.
        const Ref<BobbinColorSwitcher> switcher = bobbinParent->GetColorSwitcher();
        LevelMechanicManager::Instance()->RemoveBobbinColorSwitchers(switcher);
        LevelMechanicManager::Instance()->RemoveBobbinColorSwitchers(switcher->GetTargetBobbinColorSwitcher());
    }
    if (isSwitchControl) {
        LevelMechanicManager::Instance()->BobbinColorSwitcherControl();
    }
}

void GridManager::BlockerTapControl(Ref<GridCell> tappedGridCell, bool isStuckCell) {
    GridCell& cell = *tappedGridCell;
    if (!isStuckCell) BobbinManager::Instance()->IceBobbinControl();
    if (cell.bobbinParent) cell.bobbinParent->KeyControl(cell);
    if (!cell.GetIsPinParentCell() || (cell.GetIsLoopCell() && cell.GetIsOccupied())) return;
    if (!cell.ArePinsHeld()) cell.OpenPins();
}

/// The obstacles that move on with every tap, wherever it was.
void GridManager::StepBoardMechanics() {
    LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    mechanics.ControlActiveLoopGridCells();
    mechanics.ControlActiveCompass();
    mechanics.ControlActiveFlipGateParent();
    mechanics.SetNullTappedConveyorController();
}

void GridManager::RefillFreedCell(const Tap& tap) {
    GridCell& cell = *tap.cell;
    // The first bobbin of a pair that moves together leaves its conveyor out. The follower's tap
    // is no longer stuck, so it does run the conveyor control for its own cell.
    if (!tap.isStuck || tap.isOnlyOneSlot) cell.ConveyorControl(false);
    const bool isServedByPipe = cell.PipeControl();
    if (!tap.isFollower) BobbinManager::Instance()->ZipperBagBobbinControl();
    const bool isServedByHatch = cell.HatchControl(true);
    if (!isServedByHatch) cell.BreakNeighborBrokenBoxes();

    // A rising area runs its own checks.
    if (cell.UndergroundControl()) return;
    if (!isServedByPipe || !isServedByHatch) {
        LevelMechanicManager::Instance()->ActiveMagnetControl(cell);
    }
    // Follows the pipe, hatch and magnet steps, so the paths are worked out on the board as they
    // leave it.
    IsPathAvailableToAnyTargetControl();
    if (!cell.GetIsLoopCell() && !cell.GetIsConveyorCell()) {
        LevelMechanicManager::Instance()->MovingObstacleParentControl(cell);
    }
}

void GridManager::StuckModeControl(Ref<GridCell> tappedGridCell, bool isOnlyOneSlot) {
    const Ref<GridCell> partner = tappedGridCell->stuckModeGridCell;
    // Either cell may hold the band. It is closed even if the partner then stays, as the two are
    // no longer stuck.
    const Ref<Lastic> band =
        partner->GetCurrentLastic() ? partner->GetCurrentLastic() : tappedGridCell->GetCurrentLastic();
    if (band) band->Close();
    const Ref<BobbinParent> bobbin = partner->bobbinParent;
    if (!bobbin) return;
    // A half bobbin that can merge takes no slot, so it may follow even when there was room for
    // one bobbin only.
    const bool needsNoSlot =
        bobbin->GetIsHalfBobbin() && LevelMechanicManager::Instance()->ControlHalfBobbinForStuckMode(bobbin);
    if (isOnlyOneSlot && !needsNoSlot) return;
    if (!partner->isAvailable) {
        partner->isAvailable = true;
        bobbin->GetBobbinModel()->OpenBobbin(bobbin, false, false);
    }
    // SwitchColors has already seen to the switch for this move, so false removes a switcher the
    // partner still has without switching again.
    BobbinColorSwitcherControl(bobbin, false);
    // Passing false for the scissors mode keeps the slot remembered from the first bobbin.
    OnGridTapped(partner, false, true, false);
}

// A member of its own, so that CallAfter can be given a pointer to it.
void GridManager::ControlForSlinkyStuckControlInvoke() {
    BobbinManager::Instance()->ControlForSlinkyStuckControl();
}

Ref<Slot> GridManager::GetScissorActiveSlot() {
    return std::exchange(_scissorsAnotherModeActiveSlot, nullptr);
}

}  // namespace vintral
