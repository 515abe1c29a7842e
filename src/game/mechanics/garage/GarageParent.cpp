/*
 * Keeps a queue of hidden fabric rows in a box and lets them step out as rows in front are
 * emptied. Init makes the rows and gives them to the KnotHandler, which holds them along with the
 * fabric's other rows. Each move then lowers the number on the box, sends the box away if that was
 * the last row, steps the garage's rows and has the handler move those in between.
 */
#include "game/mechanics/garage/GarageParent.h"

#include "engine/render/paint/WorldText.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

/// A record counts the knots of one row of each block.
constexpr int KnotsPerCount = KnotsParent::RowsInBlock;
constexpr float PopScale = 1.1f;
constexpr float PopSeconds = 0.1f;
constexpr float ExitZ = 10;
constexpr float ExitSeconds = 0.75f;

// The whole-number division drops a row that would not be full, and a negative count gives no
// rows.
int RowsOf(const fabric::KnotControl& control) {
    return std::max(control.count, 0) * KnotsPerCount / KnotsParent::KnotsInRow;
}

float RowStep() {
    return LocalRemoteManager::Instance()->knotGridZIncreaseValue;
}

}  // namespace

int GarageParent::RowCount(const fabric::GarageModeControl& item) {
    int rows = 0;
    for (const fabric::KnotControl& control : item.knotControls) rows += RowsOf(control);
    return rows;
}

void GarageParent::Init(fabric::GarageModeControl& item, Ref<KnotHandler> knotHandler,
                        Ref<KnotsParent> activeKnotsParent) {
    _knotHandler = knotHandler;
    _knotsParent = activeKnotsParent;
    node.SetActive(true);
    node.SetParent(knotHandler->node);
    // AddRow measures from this place through DoorZ, so the box must stand in the fabric before
    // the rows are made.
    node.SetLocalPosition(node.LocalPosition() - Vec3(0, 0, KnotsParent::GarageDepth));

    for (fabric::KnotControl& control : item.knotControls) {
        for (int i = 0; i < RowsOf(control); ++i) AddRow(static_cast<int>(control.bobbinColor));
        // RowsOf does this multiplication itself, so the record may change only after its rows are
        // made. Calling RowCount on the same record afterwards would scale it twice.
        control.count *= KnotsPerCount;
    }
    knotHandler->AddKnotsParentForGarageMode(activeKnotsParent->currentIndex, _activeKnotsParents, _activeKnots);
    amountText->SetNumber(_activeKnotsParentsCount);
}

void GarageParent::AddRow(int knotId) {
    const Ref<KnotsParent> row = _knotHandler->CreateRow();
    row->node.name = "KnotsParentGarage*";
    row->node.SetActive(false);
    row->SetIsGarageMode(true);
    // The count is read before it goes up: the first row waits at the door, and the third, with
    // the count at 2, two steps further on.
    row->SetCurrentPositionZValue(DoorZ() + RowStep() * float(_activeKnotsParentsCount++));
    _activeKnotsParents.push_back(row);
    for (int column = 0; column < KnotsParent::KnotsInRow; ++column) {
        _activeKnots.emplace_back(_knotHandler->CreateKnot(*row, column, 0))->Init(knotId, _knotHandler);
    }
}

float GarageParent::DoorZ() const {
    return node.LocalPosition().z - RowStep();
}

void GarageParent::MoveKnotsParents() {
    // When the fabric has no front row, the host row's index marks the gap.
    const Ref<KnotsParent> front = _knotHandler->GetFirstKnotsParent();
    MoveKnotsParentsWithKnotsParentIndex((front ? front : _knotsParent)->currentIndex);
}

void GarageParent::MoveKnotsParentsWithKnotsParentIndex(int index) {
    amountText->SetNumber(--_activeKnotsParentsCount);
    TextScaleEffect();
    if (_activeKnotsParentsCount < 1) CloseEffect();

    for (const Ref<KnotsParent>& row : _activeKnotsParents) {
        // A row with an index below that of the gap has nothing to fill and keeps its place.
        if (row->currentIndex < index) continue;
        row->MoveDownForGarageMode(DoorZ());
        row->SetIsGarageModeControlForCloseGarageTime(true);
    }
    // The rows between the gap and the box make room; the garage's own have just stepped and skip this one.
    _knotHandler->MoveDownKnotsParent(index, _knotsParent->currentIndex);
}

void GarageParent::TextScaleEffect() {
    // Both legs aim at fixed scales, so a pop cut short by the next one leaves no lasting change
    // in size.
    _scaleTween.Kill();
    _scaleTween = tween::Sequence(this)
                      .Append(tween::Scale(textParent, PopScale, PopSeconds).Eased(Ease::Linear))
                      .Append(tween::Scale(textParent, 1, PopSeconds).Eased(Ease::Linear));
}

void GarageParent::CloseEffect() {
    // Rows are not taken off the list as they come out, so its back is still the last row made.
    _activeKnotsParents.back()->CloseGarageMode();
    MoveUp();
}

void GarageParent::MoveUp() {
    HapticManager::Instance()->PlaySuccess();
    // The handler lets go of the box at once, although the box stays in sight until its slide
    // ends.
    _knotHandler->RemoveActiveGarageParent(this);
    tween::LocalMove(node, Axis::Z, ExitZ, ExitSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        node.SetActive(false);
    });
}

void GarageParent::ShuffleGpuBugControl() {
    for (const Ref<KnotsParent>& row : _activeKnotsParents) {
        const Vec3 position = row->node.LocalPosition();
        // Only the height is mended; x and z may have changed since the row was made.
        if (position.y < 0) row->node.SetLocalPosition({position.x, 0, position.z});
    }
}

void GarageParent::SetTextForLevelEditor(int amount) {
    amountText->SetNumber(amount);
}

}  // namespace vintral
