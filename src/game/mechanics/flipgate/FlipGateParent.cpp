/*
 * Keeps a list of cells for each side of the hinge and holds the side under the lid closed. Init
 * places and sizes the gate, after which the finders fill the lists through AddLeftCells and
 * AddRightCells. Flip swings the lid and changes the closed side at once, and the end of the swing
 * decides whether the gate is still needed. The target angle, not the one reached so far, tells
 * which side is covered.
 */
#include "game/mechanics/flipgate/FlipGateParent.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/flipgate/FlipGateCellFinder.h"

namespace vintral {
namespace {

constexpr float GateHeight = 0.135f;
/// The lid lies high, so it is drawn this much nearer to seem to be over its cells.
constexpr float ViewShift = 0.15f;

bool HoldsBobbin(const std::vector<Ref<GridCell>>& cells) {
    return std::ranges::any_of(cells, [](const auto& cell) { return cell->HasShownBobbin(); });
}

}  // namespace

// Scales the offset along with the box, so that its near side stays on the hinge. With a yWidth of
// 2 the centre goes from 0.5 to 1 and the length from 1 to 2, which covers 0 to 2. The width comes
// from the scale of the gate's own node.
void FlipGateParent::ScaleFinderToGateHeight(Node& finder, float yWidth) {
    const Vec3 stretch{1, 1, yWidth};
    finder.SetLocalScale(finder.LocalScale() * stretch).SetLocalPosition(finder.LocalPosition() * stretch);
}

void FlipGateParent::Init(Ref<GridCell> cell) {
    const GridCell::FlipGateMode& mode = cell->flipGateMode;
    _isLeft = mode.isLeft;
    node.SetLocalScale(Vec3(mode.xWidth, 1, 1));
    pivotPoint->SetLocalScale(Vec3(1, mode.yWidth, 1));
    FitModel(mode.xWidth, mode.yWidth);
    PlaceOnEdge(*cell);

    _pivotTargetX = _pivotCurrentX = _isLeft ? OverLeft : OverRight;
    _pivotBaseY = pivotPoint->LocalEuler().y;
    _pivotBaseZ = pivotPoint->LocalEuler().z;
    pivotPoint->SetLocalEuler({_pivotCurrentX, _pivotBaseY, _pivotBaseZ});
    LevelMechanicManager::Instance()->AddActiveFlipGateParent(this);

    const Vec3 shift{0, 0, ViewShift};
    node.SetLocalPosition(node.LocalPosition() - shift);
    for (const auto& finder : {flipGateCellFinderLeft, flipGateCellFinderRight}) {
        ScaleFinderToGateHeight(finder->node, mode.yWidth);
        // The finders hang from the gate and would follow its shift off their cells. They go back
        // in world space, because the gate may be turned by 90 degrees, and after the scaling,
        // which would otherwise stretch this correction too.
        finder->node.SetPosition(finder->node.Position() + shift);
    }
    node.SetActive(true);
}

/// From its cell the hinge runs to the right along a top or bottom edge, and downwards along a side.
void FlipGateParent::PlaceOnEdge(const GridCell& cell) {
    const Direction edge = cell.flipGateMode.direction;
    // The node stands at the middle of the hinge: for an xWidth of 3 that is (3 - 1) * 0.5 = 1
    // cell from the centre of the first.
    const float along = (cell.flipGateMode.xWidth - 1) * 0.5f;
    const float across = edge == Direction::Right || edge == Direction::Up ? 0.5f : -0.5f;
    if (edge == Direction::Left || edge == Direction::Right) {
        node.SetLocalPosition({across, GateHeight, -along}).SetLocalEuler({0, 90, 0});
    } else {
        node.SetLocalPosition({along, GateHeight, across}).SetLocalEuler({});
    }
}

void FlipGateParent::AddLeftCells(Ref<GridCell> gridCell) {
    AddCell(leftCells, gridCell, IsOverLeft());
}

void FlipGateParent::AddRightCells(Ref<GridCell> gridCell) {
    AddCell(rightCells, gridCell, !IsOverLeft());
}

void FlipGateParent::AddCell(std::vector<Ref<GridCell>>& side, Ref<GridCell> gridCell, bool isCovered) {
    // A finder whose window starts over can report a cell again. Closing it twice would leave it
    // shut, as an opening takes off only one blocker.
    if (!AddUnique(side, gridCell)) return;
    gridCell->SetTrueIsFlipGateCell();
    if (gridCell->bobbinParent) gridCell->bobbinParent->SetCurrentCell(gridCell);
    if (!isCovered) return;
    gridCell->CloseForFlipGate();
    // The board's first check has already opened the bobbins that it could reach, here and by way of here.
    GridManager::Instance()->RecheckAllCells();
}

void FlipGateParent::Flip() {
    if (_isDisabledFlipGateParent) return;
    // From here on IsOverLeft answers for the new side. Going from 90 to 270, the loops below open
    // the left cells and close the right ones while the lid is still moving.
    _pivotTargetX = IsOverLeft() ? OverRight : OverLeft;
    // A tap in mid-swing turns the lid from the angle it has reached, without a jump.
    _flipTween.Kill();
    _flipTween = tween::Float(this, _pivotCurrentX, _pivotTargetX, FlipDuration, [this](float angle) {
        _pivotCurrentX = angle;
        pivotPoint->SetLocalEuler({angle, _pivotBaseY, _pivotBaseZ});
    });
    _flipTween.OnComplete([this] { DisableFlipGateParentControl(); });

    for (const auto& cell : IsOverLeft() ? rightCells : leftCells) cell->OpenForFlipGate();
    for (const auto& cell : IsOverLeft() ? leftCells : rightCells) cell->CloseForFlipGate();
}

void FlipGateParent::OpenAllCells() {
    for (const auto& cell : leftCells) cell->OpenForFlipGate();
    for (const auto& cell : rightCells) cell->OpenForFlipGate();
}

void FlipGateParent::DisableFlipGateParentControl() {
    if (BobbinManager::Instance()->GetTouchableBobbinCount() > 0) return;
    // With no bobbin left on either side there is nothing to set free, so the gate stays.
    if (!HoldsBobbin(leftCells) && !HoldsBobbin(rightCells)) return;
    node.SetActive(false);
    _isDisabledFlipGateParent = true;
    // The cells have to be open before the paths are looked for again.
    OpenAllCells();
    GridManager::Instance()->IsPathAvailableToAnyTargetGeneralControl();
}

}  // namespace vintral
