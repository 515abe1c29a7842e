/*
 * Switches between the button that offers premium and the mark that it is owned. A tap opens the
 * offer popup, and the purchase starts from the callback given to that popup.
 */
#include "game/pass/screen/PurchaseButtonController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/popups/BattlePassPremiumOfferPopup.h"
#include "game/pass/screen/BattlePassUIFactory.h"

namespace vintral {

void PurchaseButtonController::OnCreate() {
    if (!uiFactory) uiFactory = Scenes::Find<BattlePassUIFactory>(Inactive::Include);
}

void PurchaseButtonController::Initialize(const std::shared_ptr<IBattlePass>& pass) {
    // Drops the handler of an earlier pass, so that one tap opens one popup, for the current pass.
    // With a null pass the button is left without a handler.
    activateButton->onClick.Clear();
    if (!pass) return;
    if (pass->IsPremiumPurchased()) return SetPurchasedVisuals();
    activateText->SetText("Activate");
    activateButton->node.SetActive(true);
    activeButton->SetActive(false);
    activateButton->onClick.Subscribe(this, [this, pass] {
        if (!uiFactory) return;
        const std::string passId = pass->PassId();
        uiFactory->CreateBattlePassOfferPopup()->Initialize(pass, [passId] {
            // The callback holds the pass's id alone and looks the manager up when it runs, as it
            // may be gone by then.
            if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) {
                manager->PurchasePremium(passId, std::string(BattlePassManager::PremiumPopupSource));
            }
        });
    });
}

void PurchaseButtonController::SetPurchasedVisuals() {
    activateButton->node.SetActive(false);
    activeButton->SetActive(true);
}

// Leaves the owned mark as it is; Initialize with a pass not yet purchased shows the button again.
void PurchaseButtonController::Hide() {
    activateButton->node.SetActive(false);
}

}  // namespace vintral
