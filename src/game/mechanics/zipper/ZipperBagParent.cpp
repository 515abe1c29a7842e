/*
 * Zips a pouch open and shut round a bobbin and lets the bobbin open only when the pouch is open
 * and its cell has a way out. Change flips the state, while Open and Close run three tweens side
 * by side: the bulge, the blend shape and the pull. The end of an opening leads through OnOpened
 * to AvailableCellControl, which checks the cell. Disabled stops all this when the bobbin leaves.
 */
#include "game/mechanics/zipper/ZipperBagParent.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"

namespace vintral {
namespace {

constexpr float StepSeconds = 0.08f;
// Three steps, so the pull, the opening and the bulge all end together after 0.24 s.
constexpr float ZipSeconds = 3 * StepSeconds;
/// Long enough for keys to have been handed out, and for the board's first look at its paths.
constexpr float BuildSeconds = 0.2f;

std::vector<Vec3> LocalPositions(const std::vector<Ref<Node>>& points) {
    std::vector<Vec3> positions;
    positions.reserve(points.size());
    for (const auto& point : points) positions.push_back(point->LocalPosition());
    return positions;
}

}  // namespace

// A bobbin whose model is disabled gets an open bag whatever was asked for. The pull is set to its
// resting place here because the first request to move it is swallowed.
void ZipperBagParent::Init(bool openTheBag, Ref<BobbinParent> bobbinParent, Ref<GridCell> gridCell) {
    _bobbinParent = bobbinParent;
    _gridCell = gridCell;
    _isOpen = openTheBag || bobbinParent->GetBobbinModel()->GetIsDisabledModel();
    RestSlider(_isOpen);
    if (_isOpen) {
        Open();
    } else {
        Close();
        // Close has hidden them already; this second pass catches a key that has arrived since.
        // Open cancels it, or it would hide the key of a bag that has been opened meanwhile.
        CallAfter(BuildSeconds, &ZipperBagParent::KeyAndPaintBrushClosedControl);
    }
    node.SetActive(true);
}

void ZipperBagParent::OnStart() {
    SetZipperSliderPositions();
    StartRoutine(OpenBobbinOnceBoardIsChecked());
}

Routine ZipperBagParent::OpenBobbinOnceBoardIsChecked() {
    co_await Seconds(BuildSeconds);
    // Covers the case where the unzipping ended before the paths were known and so left the bobbin
    // closed.
    if (_isOpen && !_bobbinParent->GetBobbinModel()->GetIsOpen()) AvailableCellControl();
}

// The bobbin inside.

Ref<GridCell> ZipperBagParent::GetGridCell() {
    // A bobbin without a current cell leaves the last known one in place.
    if (const Ref<GridCell> current = _bobbinParent->GetCurrentCell()) _gridCell = current;
    return _gridCell;
}

bool ZipperBagParent::IsAvailableBobbin() const {
    return _gridCell->isAvailable && _gridCell->GetBlockerCount() < 1;
}

// The cell is refreshed first, because IsAvailableBobbin looks only at the stored one.
void ZipperBagParent::AvailableCellControl() {
    GetGridCell();
    if (IsAvailableBobbin()) _bobbinParent->GetBobbinModel()->OpenBobbin(_bobbinParent, true, true);
}

void ZipperBagParent::ControlForChainPoints() {
    if (_isOpen) AvailableCellControl();
}

void ZipperBagParent::ReturnMode() {
    _isOpen = true;
    GetGridCell()->IsPathAvailableToAnyTarget(false, false);
}

void ZipperBagParent::Disabled() {
    // An unzipping that ended later would open the bobbin in its slot.
    KillShapeTweens();
    CancelCalls();
    // The brush normally appears part of the way through Open, and the tween that would have shown
    // it has just been killed.
    PaintBrushOpenControl();
    _bobbinParent->DisabledZipperBag();
    AvailableCellControl();
    node.SetActive(false);
}

void ZipperBagParent::KeyAndPaintBrushClosedControl() {
    const BobbinModel& model = *_bobbinParent->GetBobbinModel();
    if (const Ref<KeyModel> key = model.GetKeyModel()) {
        // The animation is stopped before the node is hidden.
        key->StopAnimate(false);
        key->node.SetActive(false);
    }
    if (const Ref<PaintbrushParent> brush = model.GetPaintBrushParent()) brush->node.SetActive(false);
}

void ZipperBagParent::PaintBrushOpenControl() {
    if (const auto brush = _bobbinParent->GetBobbinModel()->GetPaintBrushParent()) brush->node.SetActive(true);
}

// Zipping.

void ZipperBagParent::Change() {
    if (_isOpen) {
        Close();
    } else {
        Open();
    }
    _isOpen = !_isOpen;
}

void ZipperBagParent::Open() {
    CancelCalls(&ZipperBagParent::KeyAndPaintBrushClosedControl);
    ZipperSliderMove(true);
    if (const Ref<KeyModel> key = _bobbinParent->GetBobbinModel()->GetKeyModel()) key->node.SetActive(true);
    KillShapeTweens();
    // The brush appears after two of the three steps, at 0.16 s, while the key is shown at once.
    _blendTween = tween::Sequence(this)
                      .Append(TweenBulge(0, 30))
                      .Append(TweenBulge(30, 25))
                      .AppendCallback([this] { PaintBrushOpenControl(); })
                      .Append(TweenBulge(25, 0))
                      .OnComplete([this] { OnOpened(); });
    // The last step covers 50 units where the others cover 25, so the bag springs open at the end.
    _blendTweenSecond = tween::Sequence(this)
                            .Append(TweenOpening(0, 25, StepSeconds))
                            .Append(TweenOpening(25, 50, StepSeconds))
                            .Append(TweenOpening(50, 100, StepSeconds));
}

void ZipperBagParent::OnOpened() {
    // On a conveyor the cell is taken from the node that the bobbin hangs on. AvailableCellControl
    // still prefers the bobbin's current cell, so this counts only when there is none.
    if (_gridCell->GetIsConveyorCell() || _gridCell->GetIsEndCellOfTheConveyor()) {
        if (const Ref<GridCell> under = _bobbinParent->node.Parent()->Get<GridCell>()) _gridCell = under;
    }
    AvailableCellControl();
}

void ZipperBagParent::Close() {
    ZipperSliderMove(false);
    // Taken off the touchable list before the model closes, so a tap cannot reach a bobbin that is
    // being shut in.
    BobbinManager::Instance()->RemoveTouchableBobbinParent(_bobbinParent);
    KillShapeTweens();
    BobbinModel& model = *_bobbinParent->GetBobbinModel();
    model.SetIsOpen(false);
    model.CloseBobbinModel(true);
    KeyAndPaintBrushClosedControl();
    // Both tweens start from the values now on show, so a bag shut halfway through its opening
    // does not jump.
    _blendTween =
        tween::Sequence(this).Append(TweenBulge(_bulge, 30)).Append(TweenBulge(30, 25)).Append(TweenBulge(25, 0));
    _blendTweenSecond = TweenOpening(skinnedMeshRenderer->BlendShapeWeight(0), 0, ZipSeconds);
}

void ZipperBagParent::KillShapeTweens() {
    _blendTween.Kill();
    _blendTweenSecond.Kill();
}

// The weight is a percentage: 30 gives a scale of 1.09 sideways and 1.18 upwards. It is also
// stored, as Close needs it to carry on from there.
Tween ZipperBagParent::TweenBulge(float from, float to) {
    const auto show = [this](float weight) {
        _bulge = weight;
        skinnedMeshRenderer->node.SetLocalScale(Vec3(1) + weight / 100 * Vec3(0.3f, 0.6f, 0.3f));
    };
    return tween::Float(this, from, to, StepSeconds, show).Eased(Ease::InOutSine);
}

Tween ZipperBagParent::TweenOpening(float from, float to, float seconds) {
    const auto show = [this](float weight) { skinnedMeshRenderer->SetBlendShapeWeight(0, weight); };
    return tween::Float(this, from, to, seconds, show).Eased(Ease::InOutSine);
}

// The pull.

void ZipperBagParent::SetZipperSliderPositions() {
    // Both OnStart and the first real move ask for the positions; whichever comes first reads
    // them, and the other returns here.
    if (std::exchange(_notAgainSetZipperSliderPosition, true)) return;
    zipperSliderPositionsOriginal = LocalPositions(zipperSliderPositions);
    zipperSliderPositionsReverse = LocalPositions(reverseZipperSliderPositions);
}

void ZipperBagParent::ZipperSliderMove(bool isOpen) {
    // The first call only sets the flag and returns; from the second on, the pull moves.
    if (!std::exchange(_isSliderMoveControl, true)) return;
    _sliderTween.Kill();
    SetZipperSliderPositions();
    const std::vector<Vec3>& path = isOpen ? zipperSliderPositionsOriginal : zipperSliderPositionsReverse;
    _sliderTween = tween::LocalPath(zipperSlider, path, ZipSeconds).Eased(Ease::InOutSine).OnComplete([=, this] {
        RestSlider(isOpen);
    });
}

// Sets the turn as well as the place, so the pull ends exactly as its resting point is laid out.
void ZipperBagParent::RestSlider(bool isOpen) {
    const Node& rest = isOpen ? *_secondPoint : *_firstPoint;
    zipperSlider->SetLocalPosition(rest.LocalPosition()).SetLocalEuler(rest.LocalEuler());
}

}  // namespace vintral
