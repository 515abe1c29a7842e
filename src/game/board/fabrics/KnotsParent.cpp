/*
 * Moves a row of knots forward and switches it on or off by its depth. The row's own z is a shift
 * added to the z of its knots, and _currentPositionZValue holds where that shift is heading, so
 * steps add up even while a tween runs. A garage pushes back its own row and those behind it;
 * MoveDownForGarageMode then brings a row out step by step, and CloseGarageMode closes the gap.
 * SetActiveTrue does the work put off while a row was hidden: its instances and its key.
 */
#include "game/board/fabrics/KnotsParent.h"

#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotModel.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/save/Prefs.h"
#include "game/mechanics/garage/GarageParent.h"

namespace vintral {
namespace {

constexpr float ViewDepth = 5.2f;
constexpr float SpecialLevelViewDepth = 20;
constexpr float LiftHeight = 0.035f;
constexpr float LiftSeconds = 0.1f;
constexpr Vec3 GarageOffset{0.354f, -0.031f, 0.2f};
/// A row is out of its garage once it is this far past the door.
constexpr float DoorClearance = 0.1f;
constexpr float KeyDelayAfterGarage = 1;

}  // namespace

Ref<KnotsParent> KnotsParent::Build(Node& parent) {
    return parent.AddChild("KnotsParent").Add<KnotsParent>();
}

void KnotsParent::AddKnot(Ref<Knot> knot) {
    _knots.push_back(knot);
    knot->GetKnotModel()->SetKnotsParent(this);
}

const KnotList& KnotsParent::GetKnots() {
    // Gathered from the child nodes only while the list is empty; after that, a new knot counts
    // only if it comes through AddKnot.
    if (_knots.empty()) _knots = node.GetAllInChildren<Knot>(Inactive::Include);
    return _knots;
}

void KnotsParent::Attach(Node& child, Vec3 offset) {
    child.SetParent(node, false);
    // Reads the first knot, so the row needs at least one before anything is attached.
    child.SetLocalPosition(offset + Vec3(0, 0, GetKnots().at(0)->node.LocalPosition().z));
}

bool KnotsParent::ZValueControl(float z) {
    const LocalRemoteManager& tuning = *LocalRemoteManager::Instance();
    const bool isSpecialLevel = tuning.isSpecialEditorBuild && Prefs::GetInt("SpecialLevelState") == 1;
    // The limit itself counts as out of view: with a tuning value of 0, an ordinary level hides a
    // row at 5.2 and shows it at 5.1.
    const bool outOfView =
        z >= (isSpecialLevel ? SpecialLevelViewDepth : ViewDepth) + tuning.knotsHandlerDecreaseZValue;
    node.SetActive(!outOfView);
    return outOfView;
}

void KnotsParent::SetActiveTrue() {
    node.SetActive(true);
    // SetMaterial leaves the knots of a garage row undrawn, so they are added here, once, on the
    // first showing.
    if (_isGarageMode && !std::exchange(_isAddedGpu, true)) {
        for (const Ref<Knot>& knot : _knots) {
            if (knot->node.ActiveSelf()) knot->GetKnotModel()->AddGpu();
        }
    }
    if (_activeKeyMaterialId != -1 && _keyModel) InitKey(_activeKeyMaterialId, _startKeyAnimateDuration);
}

void KnotsParent::SetCurrentPositionZValue(float z) {
    _currentPositionZValue = z;
    node.SetLocalPosition({node.LocalPosition().x, node.LocalPosition().y, z});
}

void KnotsParent::MoveDown() {
    // The flag swallows a single step: after it is set, the next MoveDown does nothing and the one
    // after that moves again.
    if (!std::exchange(_garageModeControl, false)) StepForward(1);
}

// Steps count from the last target, not from where the row is: rows can empty faster than a step takes.
void KnotsParent::StepForward(int rows) {
    const LocalRemoteManager& tuning = *LocalRemoteManager::Instance();
    // With a step of 0.2, two quick calls from 0.8 aim at 0.6 and then 0.4, wherever the first
    // tween was stopped.
    _currentPositionZValue -= float(rows) * tuning.knotGridZIncreaseValue;
    _moveDownTween.Kill();
    _moveDownTween =
        tween::LocalMove(node, Axis::Z, _currentPositionZValue, tuning.knotsHandlerMoveDownSpeed).Eased(Ease::Linear);
}

void KnotsParent::SetYValue() {
    if (std::exchange(_isFree, true)) return;
    // Not kept in _moveDownTween, so a step forward does not cut the lift short.
    tween::LocalMove(node, Axis::Y, LiftHeight, LiftSeconds).Eased(Ease::Linear);
    QuestionMarkControl();
}

void KnotsParent::SetGarage(fabric::GarageModeControl& item) {
    if (GarageParent::RowCount(item) < 1) {
        Log::Error("[KnotsParent] The garage at row {} holds no rows; skipped.", item.currentKnotsParentIndex);
        return;
    }
    garageMode.knotControls = item.knotControls;
    SetKnotParentsPositionForGarageMode();
    const Ref<GarageParent> garage = PoolManager::Instance()->GetGarageParent();
    Attach(garage->node, GarageOffset);
    garage->Init(item, _knotHandler, this);
    _knotHandler->AddActiveGarageParent(garage);
}

void KnotsParent::SetKnotParentsPositionForGarageMode() {
    for (const Ref<KnotsParent>& row : _knotHandler->GetKnotParents()) {
        // This row is pushed back as well, whereas CloseGarageMode moves only the rows behind it.
        if (row->currentIndex >= currentIndex) row->SetCurrentPositionZValue(GarageDepth);
    }
}

void KnotsParent::MoveDownForGarageMode(float garageZ) {
    StepForward(1);
    _isGarageMoveActive = true;
    // Compares the target, not the tweened place: with the garage at 2, the row stays hidden until
    // its target is below 1.9.
    if (_currentPositionZValue >= garageZ - DoorClearance) return;
    // The delay must be set before SetActiveTrue, which hands it to the key, and _isGarageMode
    // cleared after it, since the instances are added only while that is true.
    _startKeyAnimateDuration = KeyDelayAfterGarage;
    SetActiveTrue();
    _isGarageMode = false;
}

void KnotsParent::CloseGarageMode() {
    for (const Ref<KnotsParent>& row : _knotHandler->GetKnotParents()) {
        if (row->currentIndex > currentIndex) row->MoveDownForCloseGarage();
    }
}

void KnotsParent::MoveDownForCloseGarage() {
    // A row that has already taken a garage step is left alone. Others advance four steps at once,
    // which at 0.2 a step makes 0.8, the depth SetGarage gave them.
    if (!_isGarageMoveActive) StepForward(RowsInBlock);
}

}  // namespace vintral
