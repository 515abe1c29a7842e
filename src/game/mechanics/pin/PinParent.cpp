/*
 * Shuts the cells that the pin's box touches and frees them when the pin is pulled out. After the
 * start the box stays on for half a second, in which OnTriggerEnter gathers the cells.
 * SetTargetCell marks the anchor, and Open slides the pin away before ReleaseCells frees what was
 * gathered.
 */
#include "game/mechanics/pin/PinParent.h"

#include "engine/physics/BoxCollider.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/finders/ShutCells.h"
#include "game/mechanics/finders/TimedCellFinder.h"

namespace vintral {
namespace {

constexpr float BarringSeconds = 0.5f;
constexpr float PullSeconds = 0.25f;
constexpr float PegPulledX = -0.3818f;

// The pin leaves against the direction of its strip: at yaw 0 the strip runs along +x and the pull
// goes to -x. A yaw other than these four gives no shift.
Vec3 PullFor(float yaw) {
    if (yaw == 0) return {-1, 0, 0};
    if (yaw == 90) return {0, 0, 1};
    if (yaw == 180) return {1, 0, 0};
    if (yaw == 270) return {0, 0, -1};
    return {};
}

}  // namespace

void PinParent::Apply(const LevelObjectData& data) {
    node.SetParent(GridManager::Instance()->node);
    LevelObjectData::Apply(data);
    FitToLength();
}

void PinParent::OnStart() {
    if (CurrentLevelOverride().removePins) {
        node.SetActive(false);
    } else {
        CallAfter(BarringSeconds, &PinParent::StopBarring);
    }
}

void PinParent::StopBarring() {
    boxCollider->SetEnabled(false);
}

void PinParent::OnTriggerEnter(BoxCollider& other) {
    const Ref<GridCell> cell = CellOf(other);
    // A cell that the box meets again is already in the list and isn't shut a second time, which
    // matches the single release in ReleaseCells.
    if (cell && AddUnique(lockedEmptyCells, cell)) ShutCell(*cell);
}

void PinParent::SetTargetCell(Ref<GridCell> cell) {
    cell->SetPinParent(this);
    cell->SetIsPinParentCell(true);
}

void PinParent::Open() {
    // Sliding out, its box must not bar the cells that it passes.
    StopBarring();
    AudioManager::Instance()->PlaySound(SoundName::PinMove);
    HapticManager::Instance()->PlayConstant(0.45f, 0.75f, PullSeconds);
    tween::LocalMove(pinModel, Axis::X, PegPulledX, PullSeconds).Eased(Ease::InOutSine);
    tween::Scale(pinModel, Vec3(0, 1, 0), PullSeconds).Eased(Ease::InOutSine);
    tween::LocalMove(node, node.LocalPosition() + PullFor(node.Euler().y), PullSeconds)
        .Eased(Ease::InOutBack, 0.5f)
        .OnComplete([this] { ReleaseCells(); });
}

void PinParent::ReleaseCells() {
    node.SetActive(false);
    for (const Ref<GridCell>& cell : lockedEmptyCells) {
        if (!ReleaseShutCell(*cell)) continue;
        // A freed cell without a bobbin may itself be the anchor of other pins, so one pin can set
        // off the next.
        if (cell->GetIsPinParentCell() && !cell->bobbinParent) cell->OpenPins();
        LevelMechanicManager::Instance()->ActiveMagnetControl(cell);
    }
    // Runs after the loop, so the paths are checked with the whole list dealt with.
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

}  // namespace vintral
