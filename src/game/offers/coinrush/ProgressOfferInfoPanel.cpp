/*
 * Shows and hides the rules panel, running the caller's callback on the way out.
 */
#include "game/offers/coinrush/ProgressOfferInfoPanel.h"

#include "engine/ui/Button.h"

namespace vintral {

void ProgressOfferInfoPanel::Open(Action onHide) {
    OnHide = std::move(onHide);
    node.SetActive(true);
    _entrance = kit::InfoPanelAnimator::PopIn(this, _animators);
}

void ProgressOfferInfoPanel::Hide() {
    _entrance.Kill();
    // Emptied before it runs, so one Open gives at most one call.
    if (OnHide) std::exchange(OnHide, {})();
    node.SetActive(false);
}

}  // namespace vintral
