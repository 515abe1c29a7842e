/*
 * Puts the waiting circle and the failure report around a purchase, and shows bought goods on the
 * reward screen. Buy hands the work to PurchasingManager and acts on its reply.
 */
#include "game/economy/purchasing/PurchaseFlow.h"

#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral::PurchaseFlow {
namespace {

void ShowFailure(const std::string& productId) {
    PopUpManager::Instance()->OpenPurchaseStatePopUp(false);
    // The reply carries just a yes or no, so no cause can be given here.
    AnalyticsManager::Event("iap_item_failed", PlayerData::LevelNumber(),
                            Params::New().Set("product_id", productId).Set("reason", "Unknown"));
}

}  // namespace

void Buy(const std::string& productId, const std::string& source, Owner owner, Action onSuccess, Action onFailure) {
    PopUpManager::Instance()->OpeOrCloseWaitingCircle(true);
    PurchasingManager::Instance()->BuyProduct(productId, source, owner, [=](bool isSuccess) {
        // The circle goes first, so that neither the failure panel nor a screen opened by
        // onSuccess appears under it.
        PopUpManager::Instance()->OpeOrCloseWaitingCircle(false);
        // onSuccess is called untested and must be set; onFailure may be empty.
        if (isSuccess) return onSuccess();
        ShowFailure(productId);
        if (onFailure) onFailure();
    });
}

void ShowGoods(const std::vector<ShopGood>& goods, Action onComplete) {
    RewardUIManager::Instance()->Show(
        GridRewardRequest("Purchase Successful!", "Tap to Collect", RewardModel::From(goods)), std::move(onComplete));
}

}  // namespace vintral::PurchaseFlow
