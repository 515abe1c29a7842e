#include "game/landing/steps/RescueSteps.h"

#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/rewards/RewardInventoryUtil.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/landing/LandingFrames.h"

namespace vintral {
namespace {

bool HasRescueGoods() {
    const auto purchases = PurchasingManager::Instance();
    return purchases && !purchases->RescueGoodsToShow.empty();
}

}  // namespace

bool PrepareRescueTargetsStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    return HasRescueGoods();
}

Routine PrepareRescueTargetsStep::Execute(MainMenuLandingContext& /*context*/) {
    // The menu's bars have only just been switched on, and register as targets when they start.
    co_await NextStep();
    RewardInventoryUtil::PrepareTargets(RewardModel::From(PurchasingManager::Instance()->RescueGoodsToShow));
}

bool RescuePurchaseStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    return HasRescueGoods() && RewardUIManager::Instance();
}

Routine RescuePurchaseStep::Execute(MainMenuLandingContext& /*context*/) {
    // Taken now, so that goods which arrive while the screen is open wait for the next landing.
    const std::vector<ShopGood> goods = std::exchange(PurchasingManager::Instance()->RescueGoodsToShow, {});
    return landing::ShowRewards({"Purchase Successful!", "Tap to Collect", RewardModel::From(goods)});
}

}  // namespace vintral
