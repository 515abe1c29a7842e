#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void PopUpManager::OpeOrCloseWaitingCircle(bool) {
    // TODO(economy): hand this on to the popup.
}

void PopUpManager::OpenPurchaseStatePopUp(bool) {
    // TODO(economy): hand this on to the popup.
}

Ref<Node> PopUpManager::WaitingCircleTransform() const {
    // TODO(economy): the waiting circle's node, when there is one.
    return {};
}

}  // namespace vintral
