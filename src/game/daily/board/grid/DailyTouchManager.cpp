/*
 * Turns a press on the daily board into a tap on a grid cell. OnUpdate passes a press on while
 * touch is enabled, Pick finds the bobbin under it, and the cell above that bobbin goes to
 * DailyGridManager::OnCellTapped. The shop's opening and closing events switch touch off and on,
 * and quitting may report a failed puzzle.
 */
#include "game/daily/board/grid/DailyTouchManager.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/board/grid/BoardTags.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/grid/DailyGridManager.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "game/daily/screens/DailyFailureManager.h"
#include "game/daily/screens/DailyOutOfSpace.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/slots/Orders.h"

namespace vintral::DailyPuzzleSystem {

void DailyTouchManager::OnAwakeEvent() {
    // The shop over the board takes the taps while it is open.
    ShopOpening.Join("DailyTouchManager.SwitchOff", *this, [this] { SetTouchEnabled(false); });
    ShopClosing.Join("DailyTouchManager.SwitchOn", *this, [this] {
        const Ref<DailyOutOfSpace> outOfSpace = DailyOutOfSpace::Instance();
        const Ref<DailyFailureManager> failure = DailyFailureManager::Instance();
        // Closing the shop leaves touch off while the out-of-space or failure screen is open, so
        // taps don't reach the board behind it.
        if (!(outOfSpace && outOfSpace->IsOpened()) && !(failure && failure->IsOpened())) SetTouchEnabled(true);
    });
}

void DailyTouchManager::OnStart() {
    _gridManager = Scenes::Find<DailyGridManager>();
    _slotManager = Scenes::Find<DailySlotManager>();
}

void DailyTouchManager::OnUpdate() {
    if (_isTouchEnabled && Input::WasPressed()) HandleTouchInput();
}

Ref<Node> DailyTouchManager::Pick(Vec2 screenPosition) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(screenPosition), RayLength, Physics::LayerBit(layers::Tap));
    // The ray is already limited to the Tap layer; the tag then rules out other things on that
    // layer. Whether the bobbin is at the front is tested by HandleTouchInput.
    if (!hit || hit->collider->node.tag != tags::Bobbin) return nullptr;
    return Ref<Node>(hit->collider->node);
}

void DailyTouchManager::HandleTouchInput() {
    const Ref<Node> hit = Pick(Input::Position());
    if (!hit) return;
    // The collider sits on the model's node, below the cell, so the cell is looked for among the
    // parents.
    const Ref<DailyGridCell> cell = hit->GetInParents<DailyGridCell>();
    if (!cell || !cell->IsOccupied() || !cell->IsFront()) return;
    // Looks again in case the grid wasn't there yet at OnStart.
    if (!_gridManager) _gridManager = Scenes::Find<DailyGridManager>();
    if (_gridManager) _gridManager->OnCellTapped(cell, _slotManager);
}

// A screen without an instance counts as closed.
bool DailyTouchManager::IsAnyPanelOpen() const {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const Ref<DailyOutOfSpace> outOfSpace = DailyOutOfSpace::Instance();
    const Ref<DailyFailureManager> failure = DailyFailureManager::Instance();
    const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Instance();
    return (shop && shop->GetShopIsOpen()) || (outOfSpace && outOfSpace->IsOpened()) ||
           (failure && failure->IsOpened()) || (completed && completed->IsOpened());
}

void DailyTouchManager::OnQuit() {
    // Leaving with a panel open, the completion screen included, sends no failure event.
    if (IsAnyPanelOpen()) return;
    if (const Ref<DailyFailureManager> failure = DailyFailureManager::Instance()) failure->FireDailyJamFailedEvent();
}

}  // namespace vintral::DailyPuzzleSystem
