#include "game/economy/purchasing/PurchaseStatePanel.h"
#include "game/economy/purchasing/WaitingCircle.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void PopUpManager::OpeOrCloseWaitingCircle(bool isOpen) {
    if (isOpen) return OpenWithBlackScreen(*waitingCircle);
    if (!waitingCircle->IsOpen()) return;
    waitingCircle->Close();
    // No popup is left to take it down. A failure panel that follows puts it up again.
    if (_activeOpenPopUpCount == 0) CloseBlackScreen();
}

void PopUpManager::OpenPurchaseStatePopUp(bool isSuccess) {
    purchaseStatePanel->SetState(isSuccess);
    OpenWithBlackScreen(*purchaseStatePanel);
}

Ref<Node> PopUpManager::WaitingCircleTransform() const {
    return waitingCircle ? &waitingCircle->node : nullptr;
}

}  // namespace vintral
