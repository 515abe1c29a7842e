/*
 * Moves a magnet along a list of cells towards its partner and makes the pair vanish when they
 * meet. A ray cast shortly after the start fills the list. From then on Control, told of a freed
 * cell, takes the front entry, moves in, drops it and looks at the next, which may lead straight
 * back into Control. Moving also wakes the mechanics of the cell left behind, and these can reach
 * other magnets before the move has returned.
 */
#include "game/mechanics/magnet/MagnetParent.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/finders/TimedCellFinder.h"
#include "game/mechanics/magnet/MagnetModel.h"

namespace vintral {
namespace {

constexpr float LookDelay = 1;
constexpr float ReachWithoutPartner = 100;
constexpr float SlideSeconds = 0.2f;
constexpr float TiltAngle = -15;
constexpr float TiltBackSeconds = 0.25f;
constexpr float LeapSeconds = 0.6f;

// Pins open only when their cell has no bobbin left to come out of a pipe.
void ReleasePins(GridCell& cell) {
    if (cell.GetIsPinParentCell() && cell.GetBobbinParentCountForPipe() < 1) cell.OpenPins();
}

}  // namespace

void MagnetParent::SetMagnetModelEulerY(float eulerY, Ref<GridCell> currentCell) {
    _currentGridCell = currentCell;
    magnetModel->node.SetLocalEuler({0, eulerY, 0});
}

void MagnetParent::OnStart() {
    // The ray uses the partner's position and the model's yaw, so both have to be set by then.
    // Until it is cast the list is empty and Control does nothing.
    CallAfter(LookDelay, &MagnetParent::CastRayAndFindTargetCells);
}

// Can run again, since it starts by clearing both lists. With a partner the ray ends at the
// partner's position, so cells beyond it are not collected.
void MagnetParent::CastRayAndFindTargetCells() {
    targetGridCells.clear();
    targetCellsIndexes.clear();
    const float reach =
        pairedMagnet ? glm::distance(node.Position(), pairedMagnet->node.Position()) : ReachWithoutPartner;
    for (const RayHit& hit : Physics::RaycastAll({node.Position(), magnetModel->node.Forward()}, reach)) {
        const Ref<GridCell> cell = CellOf(*hit.collider);
        // A cell hit through several colliders is listed once. The order of the hits is kept, and
        // Control relies on the nearest cell being first.
        if (cell && AddUnique(targetGridCells, cell)) {
            targetCellsIndexes.push_back(IndexOf(GridManager::Instance()->GetAllGridCells(), cell));
        }
    }
}

// Looks the targets up again by their stored board index, for when the board holds other cells in
// those places. A target whose index is not on the board keeps its old cell.
void MagnetParent::ChangeCellsForUnderground() {
    const GridManager::Cells& cells = GridManager::Instance()->GetAllGridCells();
    for (int i = 0; i < Count(targetCellsIndexes); ++i) {
        if (HasIndex(cells, targetCellsIndexes[i])) {
            targetGridCells[i] = cells[targetCellsIndexes[i]];
        } else {
            Log::Error("[MagnetParent] {} is not on the board.", targetGridCells[i]->node.name);
        }
    }
}

// Say the targets are A, B and the partner's cell, and A is freed while B is empty. The magnet
// enters A, drops it, enters B through NextCellControl, drops that too, and then meets its
// partner, all within this one call. Had B held a bobbin, it would wait in A until B is freed.
void MagnetParent::Control(Ref<GridCell> cell) {
    if (targetGridCells.empty()) return;
    const Ref<GridCell> next = targetGridCells.front();
    if (next->GetIsOccupied()) return;
    // A magnet passes over a free belt without stopping on it.
    if (!next->GetIsConveyorCell()) {
        // Only the front cell itself, once freed, lets the magnet in; news of another cell is
        // ignored.
        if (cell != next) return;
        MoveInto(*next);
    }
    // Leaving a cell sets off other magnets, which may have met this one by now.
    if (!_isActive) return;
    DropFirstTarget();
    if (!targetGridCells.empty()) NextCellControl(targetGridCells.front());
}

void MagnetParent::MoveInto(GridCell& cell) {
    // A further move can begin before the last slide is over, and two tweens would then pull at
    // the same node.
    _tween.Kill();
    _rotTween.Kill();
    // Kept aside because _currentGridCell is overwritten below, while the left cell's mechanics
    // still have to run.
    GridCell& left = *_currentGridCell;
    cell.SetMagnet(this, nullptr, true);
    left.SetMagnet(nullptr, nullptr, false);
    _currentGridCell = cell;
    cell.SetMagnet(this, nullptr, true);
    node.SetParent(cell.node);
    SlideToCell();

    // These run after the magnet has changed cells, so whatever they set off finds the left cell
    // without it.
    left.PipeControl();
    left.HatchControl(true);
    ReleasePins(left);
    LevelMechanicManager::Instance()->ActiveMagnetControl(left);
    left.UndergroundControl();
}

void MagnetParent::SlideToCell() {
    // The node already hangs under its new cell, so local zero is that cell's centre.
    _tween = tween::LocalMove(node, Vec3(0), SlideSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        LevelMechanicManager::Instance()->ActiveMagnetControl(_currentGridCell);
        GridManager::Instance()->RecheckAllCells();
    });
    const float yaw = magnetModel->node.LocalEuler().y;
    _rotTween = tween::LocalRotate(magnetModel, {TiltAngle, yaw, 0}, SlideSeconds).Eased(Ease::Linear);
    _rotTween.OnComplete([this, yaw] {
        // Stored in _rotTween again, so that the next move can stop the tilt back as well.
        _rotTween = tween::LocalRotate(magnetModel, {0, yaw, 0}, TiltBackSeconds).Eased(Ease::Linear);
    });
}

void MagnetParent::DropFirstTarget() {
    if (targetGridCells.empty()) return;
    // Entry i of both lists means the same cell, so they are always shortened together.
    TakeAt(targetGridCells, 0);
    TakeAt(targetCellsIndexes, 0);
}

void MagnetParent::NextCellControl(Ref<GridCell> cell) {
    const Ref<MagnetParent> other = cell->GetMagnetParent();
    // On meeting, both magnets are switched off before either cell is reported as free. Only one
    // of the two calls asks for the sound, so it plays once.
    if (other && other->pairedMagnet == Ref<MagnetParent>(this)) {
        other->DisabledObject(true);
        DisabledObject(false);
        LevelMechanicManager::Instance()->ActiveMagnetControl(cell);
        LevelMechanicManager::Instance()->ActiveMagnetControl(_currentGridCell);
        GridManager::Instance()->RecheckAllCells();
    } else if (!cell->HoldsAnyBobbin() && !cell->GetIsConveyorCell()) {
        Control(cell);
    }
}

void MagnetParent::DisabledObject(bool withSound) {
    // The cell is given up at once, although the magnet is still seen leaping. The burst follows
    // after 0.3 seconds, half the leap.
    _currentGridCell->SetMagnet(nullptr, nullptr, false);
    _currentGridCell->UndergroundControl();
    _isActive = false;
    // They leap for each other's place, and burst where they cross.
    tween::Jump(node, pairedMagnet->node.Position(), 1, 1, LeapSeconds).Eased(Ease::InOutSine);
    tween::DelayedCall(this, LeapSeconds / 2, [this, withSound] { Burst(withSound); }).Unscaled();
}

void MagnetParent::Burst(bool withSound) {
    ReleasePins(*_currentGridCell);
    // Detached first, or the sparks would vanish with the node when it is switched off below.
    magnetParticle->node.SetParent(nullptr);
    magnetParticle->node.SetActive(true);
    magnetParticle->Play();
    node.SetActive(false);
    HapticManager::Instance()->PlayHeavy();
    // A cell that has been filled meanwhile is not refilled.
    if (!_currentGridCell->HoldsAnyBobbin() && !_currentGridCell->isMagnetCell) _currentGridCell->PipeControl();
    if (withSound) AudioManager::Instance()->PlaySound("MagnetMechanic");
}

}  // namespace vintral
