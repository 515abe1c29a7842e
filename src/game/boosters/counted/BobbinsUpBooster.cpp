/*
 * Makes bobbins that are boxed in tappable for one move, and puts the grid back afterwards.
 * TriggerBobbinsUpEffect lifts the cells that qualify and remembers them in _affectedGridCells;
 * RemoveBoost lowers those that still hold a bobbin and, if the move was made, spends and reports
 * the use.
 */
#include "game/boosters/counted/BobbinsUpBooster.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/counted/TutorialSteps.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/mechanics/ice/IceParent.h"

namespace vintral {
namespace {

// A closed zipper bag or a block chain shuts a cell in outright, a flip gate only while it has
// blockers.
bool IsShutIn(const GridCell& cell) {
    return cell.IsZipperBagClosed() || cell.GetIsBlockChainCell() ||
           (cell.GetIsFlipGateCell() && cell.GetBlockerCount() > 0);
}

void Lift(GridCell& cell) {
    cell.isAvailable = true;
    // A lock is opened only when nothing but a compass holds the cell. With a compass and one
    // blocker it stays locked.
    const bool isHeldByCompassAlone = cell.GetCompassCount() > 0 && cell.GetBlockerCount() < 1;
    if (isHeldByCompassAlone) cell.SetIsLocked(false);
    const Ref<BobbinParent> bobbin = cell.GetBobbinParent();
    bobbin->GetBobbinModel()->OpenForBobbinsUpBooster(bobbin);
    if (bobbin->GetIsIceBobbin()) bobbin->GetIceParent()->OpenBlendShape(bobbin);
}

void Lower(GridCell& cell) {
    if (cell.GetCompassCount() > 0) cell.SetIsLocked(true);
    const Ref<BobbinParent> bobbin = cell.GetBobbinParent();
    bobbin->GetBobbinModel()->StopBobbinsUpAnimate();
    // The result is dropped. The call must come before isAvailable is read below, because Lift had
    // forced that flag to true.
    cell.IsPathAvailableToAnyTarget(true, true);
    if (bobbin->GetIsIceBobbin() && !cell.isAvailable) bobbin->GetIceParent()->CloseBlendShape();
}

}  // namespace

void BobbinsUpBooster::OnTap() {
    if (IsRainbowYarnAtWork()) return;
    CancelOtherBooster();
    BaseBooster::OnTap();
}

bool BobbinsUpBooster::IsCellValid(const GridCell& cell) {
    const Ref<BobbinParent> bobbin = cell.GetBobbinParent();
    return bobbin && bobbin->node.ActiveSelf();
}

bool BobbinsUpBooster::IsCellEligibleForEffect(const GridCell& cell) {
    return IsCellValid(cell) && !cell.GetIsLockedForChainDown();
}

void BobbinsUpBooster::TriggerBobbinsUpEffect() {
    _affectedGridCells.clear();
    AudioManager::Instance()->PlaySound(SoundName::BobbinUp);
    for (const Ref<GridCell>& cell : Snapshot(GridManager::Instance()->GetAllGridCells())) {
        if (!IsCellEligibleForEffect(*cell) || IsShutIn(*cell)) continue;
        // RemoveBoost lowers exactly these cells, so a cell must be recorded whenever it is
        // lifted.
        _affectedGridCells.push_back(cell);
        Lift(*cell);
    }
}

void BobbinsUpBooster::RemoveBoost(bool isConsumeUse) {
    // Empties the list before the work starts, so a repeated call finds nothing to lower.
    for (const Ref<GridCell>& cell : std::exchange(_affectedGridCells, {})) {
        // The bobbin that was tapped may have left its cell by now, and Lower needs one.
        if (cell && IsCellValid(*cell)) Lower(*cell);
    }
    if (isConsumeUse) {
        ConsumeUse();
        BoosterManager::Instance()->ReportUse(boosterID);
    }
    OpenOrCloseGreenOutline(false);
}

void BobbinsUpBooster::StartTutorial() {
    // No button is excepted, since TutorialInvoke makes the tap itself after the delay.
    BeginTutorial(BoosterManager::NoException);
    CallAfter(BoosterTutorial::FingerDelay, &BobbinsUpBooster::TutorialInvoke);
}

}  // namespace vintral
