/*
 * Shows how a purchase ended and fades away on closing. Open does not choose the texts or the
 * icon, so SetState has to come before it.
 */
#include "game/economy/purchasing/PurchaseStatePanel.h"

#include "engine/ui/Text.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void PurchaseStatePanel::SetState(bool isSuccess) {
    purchaseStateText->SetText(isSuccess ? "Purchase Completed!" : "Purchase Failed!");
    purchaseStateHeaderText->SetText(isSuccess ? "Success!" : "Cancelled!");
    iconSuccess->SetActive(isSuccess);
    iconFailure->SetActive(!isSuccess);
}

void PurchaseStatePanel::Open() {
    // A second Open changes nothing and raises no second event.
    if (std::exchange(_isOpen, true)) return;
    Appear();
    OnOpened.Raise();
}

void PurchaseStatePanel::Close() {
    constexpr float FadeOutSeconds = 0.15f;
    if (!std::exchange(_isOpen, false)) return;
    const Ref<PopUpManager> popups = PopUpManager::Instance();
    // This panel is not in the count, so 0 means that no counted popup still needs the shared
    // black screen.
    if (popups->GetActiveOpenPopUpCount() == 0) popups->CloseBlackScreen();
    HapticManager::Instance()->PlaySoft();
    Disappear(FadeOutSeconds, [this] { OnClosed.Raise(); });
}

}  // namespace vintral
