/*
 * Records where a press starts and ends, and on release judges whether the drag was a sideways
 * swipe. A swipe that suits this detector's page, while a second page exists, switches the two
 * slider dots.
 */
#include "game/menus/widgets/SwipeDetector.h"

#include "game/economy/shop/ShopManager.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

bool HasSecondPage() {
    return ShopManager::Instance()->GetIsActiveInBattlePassShop();
}

}  // namespace

void SwipeDetector::OnPointerDown(const ui::PointerEvent& event) {
    // Both ends are converted to screen coordinates because swipeThreshold is in pixels.
    _startTouchPosition = ui::CanvasToScreen(event.position);
}

void SwipeDetector::OnPointerUp(const ui::PointerEvent& event) {
    _endTouchPosition = ui::CanvasToScreen(event.position);
    DetectSwipe();
}

void SwipeDetector::DetectSwipe() {
    const Vec2 drag = _endTouchPosition - _startTouchPosition;
    // The sideways part must exceed both the threshold and the vertical part. With a threshold of
    // 50, (-60, 20) is a left swipe, while (50, 0) and (60, 70) are ignored.
    if (std::abs(drag.x) <= std::max(swipeThreshold, std::abs(drag.y))) return;
    if (drag.x < 0) {
        OnSwipeLeft();
    } else {
        OnSwipeRight();
    }
}

void SwipeDetector::OnSwipeLeft() {
    if (!HasSecondPage() || !isFreeSwipeLeft) return;
    // TODO(offers): outOfSpacePopUp->BundlesParentOnSwipeLeft(), outOfLivesPopUp->CardContainerOnSwipeLeft(), if set.
    SwitchDots();
}

void SwipeDetector::OnSwipeRight() {
    if (!HasSecondPage() || isFreeSwipeLeft) return;
    // TODO(offers): outOfSpacePopUp->BundlesParentOnSwipeRight(), outOfLivesPopUp->CardContainerOnSwipeRight(), if set.
    SwitchDots();
}

void SwipeDetector::SwitchDots() {
    sliderDotOpen->SetEnabled(true);
    sliderDotClose->SetEnabled(false);
}

}  // namespace vintral
