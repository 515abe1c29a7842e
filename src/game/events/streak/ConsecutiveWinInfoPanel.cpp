/*
 * Opens and closes the rules, and tells the opener once when they are closed.
 */
#include "game/events/streak/ConsecutiveWinInfoPanel.h"

namespace vintral {

void ConsecutiveWinInfoPanel::Open(Action onHide) {
    OnHide = std::move(onHide);
    node.SetActive(true);
    _entrance = kit::InfoPanelAnimator::PopIn(this, _animators);
}

void ConsecutiveWinInfoPanel::Hide() {
    _entrance.Kill();
    node.SetActive(false);
    // OnHide is emptied before the call, so the callback can set a new one.
    if (OnHide) std::exchange(OnHide, {})();
}

}  // namespace vintral
