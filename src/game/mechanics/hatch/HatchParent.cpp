/*
 * Holds a queue of bobbins and drops them one at a time into the cells around the hatch. Init
 * fills the queue and sets up the mats, and the finders report cells to AddTargetCell, which ties
 * them to this hatch. Jump sends off the front bobbin and shows the next, or calls Close after the
 * last. Close frees the hatch's own cell, unties the others and sinks the hatch out of sight.
 */
#include "game/mechanics/hatch/HatchParent.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/mechanics/HeldBobbins.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/hatch/HatchCellFinder.h"

namespace vintral {
namespace {

/// The mats above a hatch, where one in the top row has no cells.
constexpr int UpperSprites[] = {0, 1, 7};

Tween Tilt(Node& node, float degrees, float seconds) {
    return tween::LocalRotate(node, {0, 0, degrees}, seconds).Eased(Ease::InOutSine);
}

// Mats lie a whole cell apart, so a cell less than half a cell away on both axes matches just one
// of them. Height is left out of it.
bool IsOver(const Node& mat, const Node& cell) {
    const Vec3 apart = glm::abs(mat.Position() - cell.Position());
    return apart.x < 0.5f && apart.z < 0.5f;
}

}  // namespace

void HatchParent::Init(const std::vector<BobbinColor>& bobbinColors, Ref<GridCell> gridCell, bool isUnderground) {
    _currentCell = gridCell;
    _bobbinParents = MakeHeldBobbins(bobbinColors, node);
    textCounter = _currentBobbinParentCount = Count(_bobbinParents);
    amountText->SetNumber(_currentBobbinParentCount);
    if (isUnderground) {
        // An underground hatch starts with its finders and mats off, and its mats stay its
        // children here.
        OpenOrCloseHatchCellFinders(false);
    } else {
        SetNullSpriteRenderer();
    }
    SetSpriteRendererColor();
    if (gridCell->GetIsBrokenBox()) OpenOrCloseSpriteRenderers(false);
    node.SetActive(!isUnderground);
}

// The cells that it serves.

void HatchParent::AddTargetCell(Ref<GridCell> gridCell) {
    // A closed hatch takes no more cells, even if a finder still reports one.
    if (!_isActive || !AddUnique(targetCells, gridCell)) return;
    gridCell->SetIsHatch(true, this, nullptr);
    for (const auto& mat : spriteRenderers) {
        if (IsOver(mat->node, gridCell->node)) mat->SetEnabled(true);
    }
}

void HatchParent::TargetCellAvailableControlForUndergroundMode() {
    for (const auto& cell : Snapshot(targetCells)) {
        // A cell that already has a hatch keeps it.
        if (!cell->GetHatchParent()) cell->SetHatchParent(this);
        cell->HatchControl(true);
    }
}

bool HatchParent::HasHigherZ() const {
    return Approximately(_currentCell->node.Position().z,
                         GridManager::Instance()->GetTopGrids().at(0)->node.Position().z);
}

void HatchParent::OpenOrCloseHatchCellFinders(bool b) {
    for (const auto& finder : _hatchCellFinders) finder->node.SetActive(b);
    OpenOrCloseSpriteRenderers(b);
}

// This switches the mats' nodes, while AddTargetCell enables their renderers. A mat needs both to
// be drawn, so opening them all does not show one whose cell was never found.
void HatchParent::OpenOrCloseSpriteRenderers(bool open) {
    for (const auto& mat : spriteRenderers) mat->node.SetActive(open);
}

void HatchParent::SetNullSpriteRenderer() {
    if (HasHigherZ()) {
        for (const int index : UpperSprites) spriteRenderers.at(index)->node.SetActive(false);
    }
    for (const auto& mat : spriteRenderers) mat->node.SetParent(_currentCell->node, false);
}

void HatchParent::SetSpriteRendererColor() {
    if (LevelManager::Instance()->currentDifficultyId == 0) return;
    for (const auto& mat : spriteRenderers) mat->GetMaterial().color = _hardLevelColor;
}

// Dropping and closing.

void HatchParent::Jump(Ref<GridCell> gridCell) {
    PlayDropEffect();
    const Ref<BobbinParent> bobbin = TakeAt(_bobbinParents, 0);
    amountText->SetNumber(--_currentBobbinParentCount);
    bobbin->GetBobbinMovement()->JumpToNewCellForHatchMode(gridCell, bobbin, 0, this);
    if (_bobbinParents.empty()) {
        Close();
    } else {
        _bobbinParents.front()->node.SetActive(true);
    }
    // This comes after Close, so that a cell the hatch has just given up counts in the search.
    GridManager::Instance()->IsPathAvailableToAnyTargetGeneralControl();
}

void HatchParent::PlayDropEffect() {
    _doorTween.Kill();
    _doorTween = tween::Sequence(this)
                     .Append(tween::Scale(door, Vec3(1, 1, 0), 0.1f).Eased(Ease::InOutSine))
                     .Append(tween::Scale(door, 1, 0.1f));
    Rock();
    _upTween.Kill();
    _upTween = tween::Sequence(this)
                   .Append(tween::LocalMove(node, Axis::Y, 0.043f, 0.1f).Eased(Ease::InOutSine))
                   .Append(tween::LocalMove(node, Axis::Y, 0, 0.1f).Eased(Ease::InOutSine));
}

// A swing from one side to the other covers twice the angle of one from rest and gets twice the
// time: 3 degrees in 0.1 seconds, then 6 in 0.2. The callback comes 0.55 seconds into the 0.6 of
// the whole.
void HatchParent::Rock(Action beforeLastSwing) {
    _rotateTween.Kill();
    const Sequence swings = tween::Sequence(this)
                                .Append(Tilt(node, -3, 0.1f))
                                .Append(Tilt(node, 3, 0.2f))
                                .Append(Tilt(node, 0, 0.1f))
                                .Append(Tilt(node, -2, 0.05f))
                                .Append(Tilt(node, 2, 0.1f));
    if (beforeLastSwing) swings.AppendCallback(std::move(beforeLastSwing));
    _rotateTween = swings.Append(Tilt(node, 0, 0.05f));
}

void HatchParent::Close() {
    OpenOrCloseSpriteRenderers(false);
    _currentCell->SetIsLocked(false);
    _currentCell->SetIsOccupied(false);
    _currentCell->SetBobbinParentNull();
    _isActive = false;
    amountText->node.SetActive(false);
    for (const auto& cell : targetCells) cell->SetIsHatch(false, nullptr, this);

    // When Jump leads here, PlayDropEffect has just started this tween. It moves the same height
    // as the jump below, and the two would pull against each other.
    _upTween.Kill();
    Rock([this] { LevelMechanicManager::Instance()->ActiveMagnetControl(_currentCell); });
    HapticManager::Instance()->PlaySuccess();
    tween::LocalJump(node, {0, -0.5f, 0}, 1, 1, 0.5f).Eased(Ease::InOutSine).OnComplete([this] {
        node.SetActive(false);
    });
}

}  // namespace vintral
