/*
 * Declares the popup that offers one booster at a time and keeps the current offer between opening
 * and payment. OpenWithValues sets the booster, price and count, and the button handlers use them
 * without being given them again. Build fills the text, image and button references.
 */
#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/popups/framework/PopUpBase.h"
#include "services/publisher/Params.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class BaseBooster;

/// Sells a pack of the booster that has run out, for coins or for a rewarded advert.
class BuyBoosterPopUp final : public PopUpBase {
public:
    static Ref<BuyBoosterPopUp> Build(Node& parent);

    // Opens the popup as well as filling it. The booster must not be null, as its price and id are
    // read at once.
    void OpenWithValues(const std::string& headerText, const std::string& descText, Sprite icon,
                        Ref<BaseBooster> booster);
    /// Chooses between the lone buy button and the pair.
    void SetWatchAdAvailable(bool isAvailable);
    void BuyBtnPressed();
    void WatchAdBtnPressed();
    void ExitBtnPressed() { Close(); }
    void OpenShop();
    void Close() override;

private:
    void ShowAdvertOffer();
    void OnAdFinished(bool isRewarded);
    void SetButtonsInteractable(bool interactable);
    void GrantAndClose(int count, const std::string& source);
    OlvendSDK::Params EventParameters() const;

    Ref<ui::Text> priceTxt;
    Ref<ui::Text> descTxt;
    Ref<ui::Text> headerTxt;
    Ref<ui::Text> countTxt;
    Ref<ui::Image> iconImage;
    Ref<ui::Button> button;
    Ref<Node> buyBtnSolo;
    Ref<Node> buyBtnDual;
    Ref<Node> watchAdBtn;
    Ref<ui::Button> dualBuyButton;
    Ref<ui::Button> watchAdButton;
    Ref<ui::Text> dualPriceTxt;
    Ref<ui::Text> dualBuyCountTxt;
    Ref<ui::Text> watchAdCountTxt;
    Ref<Node> watchAdRemainingTag;
    Ref<ui::Text> watchAdRemainingTxt;
    Ref<BaseBooster> currentBooster;
    // Both are read at opening and stay fixed until the next one, so the player pays the price
    // that was shown.
    int _boosterPrice = 0;
    int _currentBoosterCount = 0;
};

}  // namespace vintral
