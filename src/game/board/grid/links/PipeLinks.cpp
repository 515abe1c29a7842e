/*
 * Feeds a cell from a pipe standing beside it. SetPipeBobbins runs on the fed cell and queues its
 * bobbins there, while SetPipeModel runs on the pipe's own cell, turns the pipe towards the target
 * and puts the queue in its mouth. PipeControl, on the fed cell again, brings out one bobbin per
 * call. It uses _activePipeParent without a check, so the fed cell must have its pipe before it
 * has a queue to empty.
 */
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/links/Mount.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/pipe/PipeParent.h"

namespace vintral {
namespace {

/// How a pipe stands when it feeds the cell on one of its sides.
struct PipePose {
    // Degrees about the vertical axis.
    float yaw;
    Vec3 textPosition;
    Vec3 textEuler;
    /// Where the queue waits, as seen from the fed cell: in the pipe's mouth.
    Vec3 queuePosition;
};

/// By Direction.
constexpr PipePose PipePoses[] = {
    {-90, {-0.247f, 0.792f, 0.054f}, {90, 0, -90}, {0.831f, 0.328f, 0}},
    {90, {0.209f, 0.792f, 0.054f}, {90, 0, 90}, {-0.831f, 0.328f, 0}},
    {0, {0, 0.727f, 0}, {90, 0, 0}, {0, 0.328f, -0.831f}},
    {180, {0, 0.762f, 0.115f}, {90, 0, 180}, {0, 0.328f, 0.831f}},
};
constexpr float QueuedBobbinScale = 0.72f;

}  // namespace

std::vector<Ref<BobbinParent>> GridCell::SetPipeBobbins(const std::vector<int>& bobbinIds) {
    std::vector<Ref<BobbinParent>> made;
    for (const int id : bobbinIds) {
        const Ref<BobbinParent> bobbin = LevelMechanicManager::Instance()->GetBobbinParent();
        bobbin->GetBobbinModel()->SetPipeBobbin(true);
        bobbin->SetDisableMode(id);
        bobbin->node.SetParent(node);
        // The cell's present bobbin gives the starting place, so it must exist before the queue is
        // made.
        bobbin->node.SetLocalPosition(bobbinParent->node.LocalPosition());
        _bobbinParentsForPipe.push_back(bobbin);
        made.push_back(bobbin);
    }
    // The new bobbins are in queue order, ready to be passed to SetPipeModel on the pipe's cell.
    return made;
}

Ref<PipeParent> GridCell::SetPipeModel(Vec3 targetCellPosition, const std::vector<Ref<BobbinParent>>& bobbinParents) {
    _activePipeParent = LevelMechanicManager::Instance()->GetPipeParent();
    _activePipeParent->SetCount(bobbinParents);
    Mount(_activePipeParent, this, {0, 0.05f, 0});
    // Without a side, when both positions agree, pipe and queue keep the pose they have.
    if (const auto side = SideOf(node.LocalPosition(), targetCellPosition)) {
        // A target at a larger x gives Right: the pipe turns by 90 and the queue sits at x -0.831
        // as seen from the fed cell, which is where the pipe stands.
        const PipePose& pose = PipePoses[static_cast<int>(*side)];
        _activePipeParent->node.SetLocalEuler({0, pose.yaw, 0});
        _activePipeParent->countText->node.SetLocalPosition(pose.textPosition).SetLocalEuler(pose.textEuler);
        for (const Ref<BobbinParent>& bobbin : bobbinParents) {
            bobbin->node.SetLocalScale(QueuedBobbinScale).SetLocalPosition(pose.queuePosition);
        }
    }
    GridManager::Instance()->RemoveGridCell(this, true);
    return _activePipeParent;
}

bool GridCell::PipeControl() {
    if (_bobbinParentsForPipe.empty()) return false;
    const bool isAlsoFedByMotion =
        _isLoopCell || (_isConveyorCell ? static_cast<bool>(ConveyorBackwardCell()) : _isEndCellOfTheConveyor);
    // Loops and belts can also bring a bobbin here, so the pipe waits while such a cell is
    // occupied. On a plain cell occupancy is not tested, so the caller must know that it is empty.
    if (isAlsoFedByMotion && GetIsOccupied()) return false;

    _activePipeParent->DecreaseCount();
    // Bobbins leave from the front, in the order SetPipeBobbins pushed them.
    const Ref<BobbinParent> bobbin = bobbinParent = TakeAt(_bobbinParentsForPipe, 0);
    bobbin->GetBobbinModel()->SetBobbinParent(bobbin);
    const bool isUnderCompass = _compassCount > 0;
    // Under a compass the bobbin counts as out of reach even with an open path. The lock set below
    // stays until DecreaseCompassCount finds no blocker left.
    const bool isReachable = GetIsPathAvailableToAnyTarget() && !isUnderCompass;
    if (isUnderCompass) _isLocked = true;
    bobbin->GetBobbinMovement()->OpenForPipe(bobbin, isReachable, this);
    _activePipeParent->JumpEffect();
    bobbin->node.SetActive(true);
    _isOccupied = true;
    return true;
}

}  // namespace vintral
