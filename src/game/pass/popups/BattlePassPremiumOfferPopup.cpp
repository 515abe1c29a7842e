/*
 * Runs the offer of a pass's premium track from opening to purchase. Initialize picks the plain or
 * themed look, fills in its title and price, opens it with a fade and a bounce, and wires the buy
 * button. Buy hands the product to the purchasing manager; success runs the caller's action and
 * closes the popup, while failure reports it and leaves the popup open for another try. Close
 * fades the popup out and destroys its node, so one instance serves one offer.
 */
#include "game/pass/popups/BattlePassPremiumOfferPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

// The fade takes 0.15 s and the bounce 0.1 s up plus 0.1 s down, so an opening popup is fully
// visible while it is still coming down.
constexpr float FadeSeconds = 0.15f;
constexpr float BounceHeight = 25;
constexpr float BounceSeconds = 0.1f;
constexpr std::string_view PurchaseSource = "Battlepass Offer";
constexpr std::string_view UnknownReason = "Unknown";

// The second step returns to an anchored height of 0, not to the starting height, so a background
// has to rest at 0 or it ends up moved.
Sequence Bounce(Owner owner, const Ref<ui::RectTransform>& background) {
    return tween::Sequence(owner)
        .Append(tween::AnchoredY(background, BounceHeight, BounceSeconds).Eased(Ease::Linear))
        .Append(tween::AnchoredY(background, 0, BounceSeconds).Eased(Ease::Linear));
}

}  // namespace

// Without a pass the method returns before Open, so the popup stays inactive.
void BattlePassPremiumOfferPopup::Initialize(const std::shared_ptr<IBattlePass>& bp, Action onPurchase) {
    _bp = bp;
    _onPurchase = std::move(onPurchase);
    if (!bp) return;
    const auto pass = std::dynamic_pointer_cast<BattlePass>(bp);
    // A pass that is not a BattlePass has no theme to read and gets the plain look too.
    const bool plain = !pass || pass->Theme == BattlePassTheme::Default;
    backgroundV1->node.SetActive(plain);
    backgroundV2->node.SetActive(!plain);
    if (!plain) SetupTheme(*bp);
    const Ref<ui::Text> price = plain ? priceTextV1 : priceTextV2;
    const Ref<PurchasingManager> purchasing = PurchasingManager::Instance();
    price->SetText(purchasing ? purchasing->GetProductPriceString(bp->PremiumProductId()) : "Undefined");
    (plain ? titleTextV1 : titleTextV2)->SetText(bp->DisplayName());
    Open(plain ? backgroundV1 : backgroundV2);
    const Ref<ui::Button> buy = plain ? purchaseButtonV1 : purchaseButtonV2;
    // Clearing first keeps a repeated Initialize from stacking handlers, which would start several
    // purchases with one tap.
    buy->onClick.Clear();
    buy->onClick.Subscribe(this, &BattlePassPremiumOfferPopup::Buy);
}

void BattlePassPremiumOfferPopup::SetupTheme(const IBattlePass& bp) {
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    const auto* pass = dynamic_cast<const BattlePass*>(&bp);
    const BattlePassThemeData* theme = nullptr;
    bool isRequestedTheme = false;
    // The checks run left to right, so the manager and the pass are known to exist before the
    // lookup. If the visuals found are not those of the requested theme, the art stays as built.
    if (!manager || !pass || !manager->TryGetThemeVisuals(pass, theme, isRequestedTheme) || !isRequestedTheme) return;
    ApplyThemeArt(backgroundV2Image, theme->premiumOfferBg);
    ApplyThemeArt(headerImage, theme->premiumOfferHeaderImage);
    ApplyThemeArt(rewardsImage, theme->premiumOfferRewardsImage);
    ApplyThemeArt(innerContainerImage, theme->premiumOfferInnerContainer);
    ApplyThemeArt(purchaseButtonImage, theme->premiumOfferPurchaseButton);
}

void BattlePassPremiumOfferPopup::Open(Ref<ui::RectTransform> background) {
    // Kept so that Close can bounce the same look that was opened.
    _popupRectTransform = background;
    _canvasGroup = node.GetOrAdd<ui::CanvasGroup>();
    node.SetActive(true);
    _canvasGroup->alpha = 0;
    tween::Fade(_canvasGroup, 1, FadeSeconds).Eased(Ease::Linear).OwnedBy(this);
    Bounce(this, background);
}

void BattlePassPremiumOfferPopup::Close() {
    // The first call sets the flag and later ones return, so repeated taps on the exit cannot
    // start a second fade. The flag is not reset, since the node is destroyed when the fade
    // completes.
    if (std::exchange(_closing, true)) return;
    _canvasGroup->interactable = false;
    tween::Fade(_canvasGroup, 0, FadeSeconds).Eased(Ease::Linear).OwnedBy(this).OnComplete([this] { node.Destroy(); });
    if (_popupRectTransform) Bounce(this, _popupRectTransform);
}

void BattlePassPremiumOfferPopup::Buy() {
    // A tap during the closing fade is ignored.
    if (!_bp || _closing) return;
    const std::string productId = _bp->PremiumProductId();
    // The pass can run out while the offer is open, so its state is checked again at the tap,
    // before the store is involved.
    if (!_bp->IsActive() || _bp->IsExpired()) return PurchaseFailed(productId, std::string(UnknownReason));
    PopUpManager::Instance()->OpeOrCloseWaitingCircle(true);
    // The product id is captured by value because the answer can arrive after Buy has returned.
    // The waiting circle is taken down first, whether the purchase succeeded or not.
    PurchasingManager::Instance()->BuyProduct(productId, std::string(PurchaseSource), this, [this, productId](bool ok) {
        PopUpManager::Instance()->OpeOrCloseWaitingCircle(false);
        if (!ok) return PurchaseFailed(productId, std::string(UnknownReason));
        if (_onPurchase) _onPurchase();
        Close();
    });
}

void BattlePassPremiumOfferPopup::PurchaseFailed(const std::string& premiumProductId,
                                                 const std::string& failureReason) {
    PopUpManager::Instance()->OpenPurchaseStatePopUp(false);
    AnalyticsManager::Event("iap_item_failed", PlayerData::LevelNumber(),
                            OlvendSDK::Params::New().Set("product_id", premiumProductId).Set("reason", failureReason));
}

}  // namespace vintral
