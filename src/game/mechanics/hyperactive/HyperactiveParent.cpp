#include "game/mechanics/hyperactive/HyperactiveParent.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"

namespace vintral {
namespace {

constexpr float BobHeight = 0.11f;
constexpr float BobSeconds = 0.3f;
constexpr float MoveDelay = 0.1f;

}  // namespace

void HyperactiveParent::Init(Ref<BobbinParent> bobbinParent) {
    _bobbinParent = bobbinParent;
    if (node.IsActive()) StartHyperactiveEffect();
}

/// A bobbin in a box or underground is shown long after it was built.
void HyperactiveParent::OnEnable() {
    if (_bobbinParent) StartHyperactiveEffect();
}

void HyperactiveParent::StartHyperactiveEffect() {
    if (std::exchange(_isHyperactiveEffect, true)) return;
    _hyperactiveEffectPosTween.Kill();
    StartRoutine(Bob());
}

Routine HyperactiveParent::Bob() {
    for (bool up = true; _isHyperactiveEffect; up = !up) {
        _hyperactiveEffectPosTween =
            tween::LocalMove(_bobbinParent->GetBobbinModel(), Axis::Y, up ? BobHeight : 0, BobSeconds)
                .Eased(Ease::InOutSine);
        co_await Seconds(BobSeconds);
    }
}

void HyperactiveParent::StopHyperactiveEffect() {
    _isHyperactiveEffect = false;
    StopAllRoutines();
    _hyperactiveEffectPosTween.Kill();
    _bobbinParent->GetBobbinModel()->node.SetLocalPosition({}).SetLocalEuler({});
}

void HyperactiveParent::Move() {
    CancelCalls(&HyperactiveParent::MoveInvoke);
    CallAfter(MoveDelay, &HyperactiveParent::MoveInvoke);
}

void HyperactiveParent::MoveInvoke() {
    // If the player was quicker, a pipe or a hatch may have put another bobbin there.
    const Ref<GridCell> cell = _bobbinParent->GetCurrentCell();
    if (!cell || cell->bobbinParent != _bobbinParent) return;
    // A rising cell asks again on arrival, when the boxes and hatches beside it have found it.
    if (!cell->IsLowered()) GridManager::Instance()->OnGridTapped(cell, true, false, false);
}

void HyperactiveParent::Disabled() {
    CancelCalls(&HyperactiveParent::MoveInvoke);
    StopHyperactiveEffect();
    node.SetActive(false);
}

void HyperactiveParent::DisabledHyperBobbinForRevive() {
    _bobbinParent->SetIsHyperactiveBobbin(false);
    Disabled();
}

}  // namespace vintral
