/*
 * Gathers the steps that an offer to play on needs around a revive: topping up, paying, clearing
 * the failure and reporting. It keeps no state of its own; the balance, the counters and the
 * failure flags live in other classes, so the order of calls matters. Pay belongs before
 * ReportPurchase, which reads the balance and the count that Pay changes.
 */
#include "game/menus/fail/KeepPlaying.h"

#include "engine/core/Saturating.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/shop/CoinShop.h"
#include "game/foundation/LevelStats.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/FailureManager.h"

namespace vintral {
namespace {

constexpr std::string_view Purchased = "keep_playing_purchased";

Params MoneyAndHearts() {
    return Params::New().Set("money", Inventory::Coin.Value()).Set("heart", PlayerData::CurrentLifeCount.Get());
}

double RemainingLevelPercentage() {
    const int initial = BobbinManager::Instance()->GetInitialAllActiveBobbinParentsCount();
    // With 40 bobbins at the start and 10 moves, this is 100.0 * 30 / 40 = 75. A level without
    // bobbins gives 0 instead of a division by zero.
    return initial > 0 ? 100.0 * (initial - LevelStats::GetInt("move_count")) / initial : 0;
}

}  // namespace

void KeepPlaying::TopUpForFootage(int price) {
    const int missing = SaturatingSubtract(price, Inventory::Coin.Value());
    // A price of 900 against 650 coins adds 250, and only in the special editor build; a balance
    // that covers the price adds nothing.
    if (missing > 0 && LocalRemoteManager::Instance()->isSpecialEditorBuild) Inventory::Coin.Add(missing, "", true);
}

void KeepPlaying::ForgetFailure() {
    FailureManager::Instance()->SetIsFailureEffectStarted(false);
    SlotManager::Instance()->SetIsIceFailure(false);
    SlotManager::Instance()->SetIsCompassFailure(false);
}

void KeepPlaying::Pay(int price) {
    // The balance is not checked here, so the caller does that first. A free revive skips this
    // call and leaves the purchase count as it was.
    Inventory::Coin.Spend(price, "out_of_slots_popup", true);
    LevelStats::Add(Purchased, 1);
}

void KeepPlaying::CannotAfford() {
    AnalyticsManager::Event("keep_playing_cantafford", PlayerData::LevelNumber());
    OpenShopAtCoins();
}

void KeepPlaying::ReportClick(std::string_view event) {
    AnalyticsManager::Event(event, PlayerData::LevelNumber(), MoneyAndHearts());
}

void KeepPlaying::ReportPurchase(std::string_view reviveType) {
    // Read at this moment: after a Pay of 900 from 1000 coins, "money" is 100.
    Params parameters = MoneyAndHearts();
    if (!reviveType.empty()) parameters.Set("revive_type", reviveType);
    const FeatureAnalytics features = AnalyticsManager::GetFeatureValues();
    parameters.Set("purchase_count", LevelStats::GetInt(Purchased))
        .Set("bobbin_race_step", features.bobbinRaceStep)
        .Set("remaining_level_percentage", RemainingLevelPercentage())
        .Set("rainbow_yarn_used_count",
             BoosterManager::Instance()->GetRainbowYarnBoosterInGameUi()->GetTotalUsedCount())
        .Set("rainbow_yarn_step", static_cast<double>(*RainbowYarnSystem::RainbowYarnManager::TotalWinCount))
        .Set("loop", LevelManager::Instance()->GetInLoopLevelCount())
        .Set("button_quest_step", features.buttonQuestStep)
        .Set("button_quest_multiplier", features.buttonQuestMultiplier)
        .Set("knitting_race_stage", static_cast<double>(features.knittingRaceStageId));
    // The groups work on this same set of parameters, so they run before the event is sent.
    AnalyticsParameterGroups.Run(parameters);
    AnalyticsManager::Event(Purchased, PlayerData::LevelNumber(), parameters);
}

}  // namespace vintral
