/*
 * Runs the offer that removes adverts, from showing the price to handing over the goods. Init
 * supplies the product and connects the buy button; until it has run, a spinner takes the place of
 * the price. Opening starts the clip and schedules the late exit button. The offer ends by Close,
 * or after a purchase by CloseForBuy, and both go through HideExtBtn, so a pending or half-shown
 * exit button is dealt with either way.
 */
#include "game/popups/general/NoAdsPopUp.h"

#include "engine/ui/Image.h"
#include "game/ads/AdsSystem.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/framework/PopUpVideo.h"

namespace vintral {
namespace {

constexpr float ExtBtnDelay = 1.5f;
constexpr float ExtBtnStartScale = 0.5f;
constexpr int LastDarkLevelIndex = 9;

void Report(std::string_view event) {
    const int level = PlayerData::LevelNumber();
    AnalyticsManager::Event(event, level, Params::New().Set("type", "no_ads").Set("level", level));
}

}  // namespace

// Clearing the button first means that a second Init replaces the subscription, so one press does
// not start two purchases.
void NoAdsPopUp::Init(const ShopProduct& bundleProduct) {
    product = bundleProduct;
    buyButton->onClick.Clear();
    buyButton->onClick.Subscribe(this, &NoAdsPopUp::BuyProduct);
    priceText->SetText(PurchasingManager::Instance()->GetProductPriceString(product));
    _isInitialized = true;
    ShowSpinner(false);
}

// The node may be enabled before or after Init. The flag covers the first order, and the
// ShowSpinner(false) inside Init covers the second.
void NoAdsPopUp::OnEnable() {
    ShowSpinner(!_isInitialized);
}

void NoAdsPopUp::ShowSpinner(bool isShown) {
    // The rotation loops forever, so the previous one is stopped before another can start on the
    // same image.
    _circleLoadingTween.Kill();
    circleLoadingImg->SetLocalEuler({}).SetActive(isShown);
    priceText->node.SetActive(!isShown);
    if (!isShown) return;
    _circleLoadingTween =
        tween::LocalRotate(circleLoadingImg, {0, 0, 360}, 4, Turn::Beyond360).Eased(Ease::Linear).Loops(Forever);
}

void NoAdsPopUp::Open(bool inGameControl) {
    if (IsOpen()) return;
    HapticManager::Instance()->PlaySoft();
    PopUpBase::Open();
    video->Play();
    // Level 9 still gets the darker screen and level 10 does not, and neither does an opening from
    // outside a level.
    if (inGameControl && PlayerData::Level.Get() <= LastDarkLevelIndex) {
        tween::Fade(blackScreen, 0.99f, 0.26f).Eased(Ease::Linear);
    }
    CallAfter(ExtBtnDelay, &NoAdsPopUp::OpenExtBtnInvoke);
    Report("offer_shown");
}

/// The close button takes taps only once it has faded in: a group at alpha 0 would still take them.
void NoAdsPopUp::OpenExtBtnInvoke() {
    extBtn->node.SetLocalScale(ExtBtnStartScale).SetActive(true);
    extBtn->alpha = 0;
    extBtn->interactable = false;
    _extBtnTween = tween::Sequence(this)
                       .Append(tween::Scale(extBtn, 1, 0.5f).Eased(Ease::InOutBack, 1))
                       .Join(tween::Fade(extBtn, 1, 0.5f).Eased(Ease::InOutSine))
                       .OnComplete([this] { extBtn->interactable = true; });
}

void NoAdsPopUp::HideExtBtn() {
    // A popup closed within the first 1.5 seconds still has this call waiting, and it would bring
    // the button back during or after the closing.
    CancelCalls(&NoAdsPopUp::OpenExtBtnInvoke);
    _extBtnTween.Kill();
    // Taps stop at once, although the button stays active for the 0.1 seconds of its fade.
    extBtn->interactable = false;
    _extBtnTween = tween::Sequence(this)
                       .Append(tween::Scale(extBtn, 0, 0.1f).Eased(Ease::InOutBack))
                       .Join(tween::Fade(extBtn, 0, 0.1f).Eased(Ease::InOutSine))
                       .OnComplete([this] { extBtn->node.SetActive(false); });
}

void NoAdsPopUp::ExtBtnPressed() {
    Report("offer_rejected");
    Close();
}

void NoAdsPopUp::Close() {
    if (!IsOpen()) return;
    PopUpBase::Close();
    video->Close();
    HideExtBtn();
}

void NoAdsPopUp::BuyProduct() {
    Report("offer_accepted");
    PurchaseFlow::Buy(product.productId, "main_ui", this, [this] { OnPurchased(); });
}

// The offer is closed before the goods are shown, so the reward screen does not open on top of it.
void NoAdsPopUp::OnPurchased() {
    CloseForBuy();
    AdsSystem::Instance()->noAdsManager->EnableNoAds();
    PurchaseFlow::ShowGoods(product.goods);
}

/// The board's input stays off: the reward screen takes over.
void NoAdsPopUp::CloseForBuy() {
    // Reads and clears the flag in one step. This path does the closing work itself instead of
    // calling Close, and a second call must not lower the count of open popups again.
    if (!std::exchange(_isOpen, false)) return;
    CloseWithoutSetTouchHandler();
    PopUpManager::Instance()->DecreaseActiveOpenPopUpCount();
    video->CloseVideoPlayerCanvasGroup();
    PopUpManager::Instance()->CloseBlackScreenWithoutSetTouchHandler();
    HapticManager::Instance()->PlaySoft();
    HideExtBtn();
}

}  // namespace vintral
