/*
 * Holds a stack of bobbins and hands them to free cells, a few at each opening, until none is
 * left. Open assigns the cells at once, while the jumps follow one by one and ScaleEffect lowers
 * the shown number. StopControl then shuts the lid or starts the ending, which runs through
 * FinishEffect, SpinAway and ReleaseCell and gives the cell back to the board.
 */
#include "game/mechanics/wicker/WickerBoxParent.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/HeldBobbins.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {
namespace {

// Also the length of one pulse in ScaleEffect, 0.05 + 0.05 s, so a pulse is over when the next
// bobbin jumps.
constexpr float JumpInterval = 0.1f;
constexpr float CloseSeconds = 0.5f;
constexpr float SpinSeconds = 0.25f;
constexpr float CloudSeconds = 2;

}  // namespace

// Both counts start equal and drift apart during an opening. With 5 bobbins and 3 free cells, the
// held count falls to 2 at once, and the number on the badge goes 5, 4, 3, 2 as they jump.
void WickerBoxParent::Init(const std::vector<BobbinColor>& bobbinColors, Ref<GridCell> gridCell) {
    _currentCell = gridCell;
    _bobbinParents = MakeHeldBobbins(bobbinColors, node);
    textCounter = _currentBobbinParentCount = Count(_bobbinParents);
    amountText->SetNumber(textCounter);
    node.SetActive(true);
}

bool WickerBoxParent::Open() {
    _lidOpenTween.Kill();
    _scaleTween.Kill();
    GridManager& board = *GridManager::Instance();
    float delay = 0;
    // Each cell returned takes one bobbin off the front, so the list must not be longer than the
    // count asked for.
    for (const auto& cell : board.GetEmptyAndUnlockedCells(_currentBobbinParentCount, _currentCell)) {
        const Ref<BobbinParent> bobbin = TakeAt(_bobbinParents, 0);
        --_currentBobbinParentCount;
        delay += JumpInterval;
        bobbin->GetBobbinMovement()->JumpToNewCellForWickerBox(cell, bobbin, delay, this);
    }
    // Only the latest opening ends, or two in quick succession would finish the box twice.
    CancelCalls(&WickerBoxParent::StopControl);
    // Three jumps start at 0.1, 0.2 and 0.3 s, and the lid is dealt with at 0.5 s. With no free
    // cell the delay is 0, and the lid just opens and shuts again after 0.2 s.
    CallAfter(0.2f + delay, &WickerBoxParent::StopControl);
    board.IsPathAvailableToAnyTargetGeneralControl();
    _lidOpenTween = tween::LocalRotate(lidModel, {-100, 0, 0}, 0.1f).Eased(Ease::InOutSine);
    return _currentBobbinParentCount < 1;
}

void WickerBoxParent::ScaleEffect() {
    amountText->SetNumber(--textCounter);
    _scaleTween.Kill();
    _scaleTween = tween::Sequence(this)
                      .Append(tween::Scale(node, 1.1f, 0.05f).Eased(Ease::Linear))
                      .Append(tween::Scale(node, 1, 0.05f).Eased(Ease::Linear));
}

void WickerBoxParent::StopControl() {
    if (_currentBobbinParentCount < 1) {
        FinishEffect();
    } else {
        CloseEffect();
    }
}

void WickerBoxParent::CloseEffect() {
    _lidOpenTween.Kill();
    _lidOpenTween = tween::LocalRotate(lidModel, {}, CloseSeconds).Eased(Ease::InOutSine);
    _scaleTween = tween::Scale(node, 1, CloseSeconds).Eased(Ease::Linear);
}

// The end of an empty box.

void WickerBoxParent::FinishEffect() {
    // Detached, the cloud neither shrinks with the box nor vanishes with it: the box is gone after
    // 0.5 + 0.25 = 0.75 s, the cloud stays for 2 s.
    cloudParticle->node.SetParent(nullptr);
    cloudParticle->node.SetActive(true);
    cloudParticle->Play();
    CallAfter(CloudSeconds, &WickerBoxParent::DisabledCloudParticle);
    HapticManager::Instance()->PlayHeavy();
    CloseEffect();
    // Has to follow CloseEffect, which puts the closing tween into this field.
    _lidOpenTween.OnComplete([this] { SpinAway(); });
}

void WickerBoxParent::SpinAway() {
    HapticManager::Instance()->PlaySuccess();
    tween::Scale(node, 0, SpinSeconds).Eased(Ease::Linear);
    tween::LocalRotate(node, {0, 360, 0}, SpinSeconds, Turn::AddLocal).Eased(Ease::InOutSine).OnComplete([this] {
        ReleaseCell();
    });
}

// The cell is freed before the paths are searched, so that they can lead through it. The magnet
// gets its turn only if no pipe has fed the cell.
void WickerBoxParent::ReleaseCell() {
    GridCell& cell = *_currentCell;
    cell.SetIsNotOpenCell();
    GridManager::Instance()->IsPathAvailableToAnyTargetGeneralControl();
    // The cell has been free for a second, and a pipe would push out a bobbin that has come meanwhile.
    const bool isFedByPipe = !cell.HasShownBobbin() && cell.PipeControl();
    if (!isFedByPipe) LevelMechanicManager::Instance()->ActiveMagnetControl(cell);
    node.SetActive(false);
    BlockerControl();
}

void WickerBoxParent::BlockerControl() {
    _currentCell->BreakNeighborBrokenBoxes();
    if (_currentCell->GetIsPinParentCell()) _currentCell->OpenPins();
}

void WickerBoxParent::DisabledCloudParticle() {
    cloudParticle->node.SetActive(false);
}

}  // namespace vintral
