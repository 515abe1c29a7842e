/*
 * Builds the parameters of the game's analytics events and hands them to the publisher's SDK. The
 * level results, the try result and the booster event first fill in their own values and then run
 * AnalyticsParameterGroups, through which other features add theirs. Values owned by a feature are
 * collected through AnalyticsFeatureValues in the same way. Managers are looked up at the moment
 * of sending, and an absent one yields a fallback value, so an event can be sent without them.
 */
#include "game/foundation/analytics/AnalyticsManager.h"

#include "engine/core/Saturating.h"
#include "game/Game.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/order/LevelManager.h"
#include "services/publisher/BrevandEventUtils.h"
#include "services/publisher/Olvend.h"

namespace vintral {

using OlvendSDK::Olvend;

namespace {

int LoopLevelCount() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->GetInLoopLevelCount() : 0;
}

int KeepPlayingCount() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->activeKeepPlayingCount : 0;
}

int RainbowYarnWinCount() {
    return *RainbowYarnSystem::RainbowYarnManager::TotalWinCount;
}

// A snapshot of 0 or more is used as it is. Otherwise the step is worked out from the wins: one
// less than their count, at most the threshold and at least 0. With a threshold of 3, 2 wins give
// 1, 9 wins give 3 and no wins give 0.
int RainbowYarnStepAtLevelStart() {
    using RainbowYarnSystem::RainbowYarnManager;
    if (*RainbowYarnManager::LevelStartStepSnapshot >= 0) return *RainbowYarnManager::LevelStartStepSnapshot;
    const auto yarn = RainbowYarnManager::Instance();
    // Without the manager, the threshold is the default of the config record, not a value from the
    // remote config.
    const int threshold = yarn ? yarn->Threshold() : RainbowYarnSystem::RainbowYarnRemoteConfig().threshold;
    return std::max(std::min(SaturatingSubtract(RainbowYarnWinCount(), 1), threshold), 0);
}

int RainbowFabricCount() {
    const Ref<KnotManager> knots = KnotManager::Instance();
    return knots ? knots->GetTotalRainbowFabricCount() : 0;
}

// Both getters collect the feature values anew, so the handlers of AnalyticsFeatureValues run
// twice for each event that passes here. They should therefore only report values and change
// nothing.
void AddLoopAndEventParameters(Params& parameters) {
    const auto [step, multiplier] = AnalyticsManager::GetButtonQuestEventParameters();
    parameters.Set("loop", LoopLevelCount())
        .Set("button_quest_step", step)
        .Set("button_quest_multiplier", multiplier)
        .Set("knitting_race_stage", static_cast<double>(AnalyticsManager::GetKnittingRaceStageId()));
}

}  // namespace

void AnalyticsManager::Event(std::string_view type, int level, const Params& parameters) {
    Olvend::Event(type, level, parameters, "");
}

// The casts cut the fraction off towards zero: an amount of 9.99 is sent as 9, while the log line
// shows the value before the cut.
void AnalyticsManager::Transaction(std::string_view type, int level, float amount, float currency,
                                   std::string_view source) {
    Log::Info("Transaction: {}, {}, {}, {}, {}", type, level, amount, currency, source);
    Olvend::Transaction(type, level, static_cast<int64_t>(amount), static_cast<int64_t>(currency), source);
}

void AnalyticsManager::LevelCompleted(int level, int originalLevelId, float time, int moveCount,
                                      int rainbowYarnUsedCount, double seed) {
    Params parameters = Params::New()
                            .Set("time", time)
                            .Set("used_move_count", moveCount)
                            .Set("rainbow_yarn_used_count", rainbowYarnUsedCount)
                            .Set("rainbow_yarn_step", RainbowYarnStepAtLevelStart())
                            .Set("seed", seed);
    AddLoopAndEventParameters(parameters);
    // Set for a completed level and for a try result, but not for a failed level.
    parameters.Set("rainbow_fabric_count", RainbowFabricCount());
    // Run last, when the event's own parameters are already in place.
    AnalyticsParameterGroups.Run(parameters);
    Olvend::LevelCompleted(level, std::to_string(originalLevelId), parameters);
}

// The rainbow_yarn_step sent here is the current win count, with no cap at the threshold, while
// LevelCompleted sends the step at the level's start. The two events need separate reading under
// that one name.
void AnalyticsManager::LevelFailed(int level, int originalLevelId, float time, int moveCount,
                                   std::string_view failureReason, int rainbowYarnUsedCount,
                                   double remainingLevelPercentageValue, double seed) {
    Params parameters = Params::New()
                            .Set("failure_type", failureReason)
                            .Set("heart", PlayerData::CurrentLifeCount.Get())
                            .Set("time", time)
                            .Set("used_move_count", moveCount)
                            .Set("rainbow_yarn_used_count", rainbowYarnUsedCount)
                            .Set("rainbow_yarn_step", RainbowYarnWinCount())
                            .Set("remaining_level_percentage", remainingLevelPercentageValue)
                            .Set("seed", seed);
    AddLoopAndEventParameters(parameters);
    AnalyticsParameterGroups.Run(parameters);
    Olvend::LevelFailed(level, std::to_string(originalLevelId), parameters);
}

// Sent as a plain event named try_result, apart from LevelCompleted and LevelFailed. It carries
// the loop but not the button quest or the knitting race, since it does not go through
// AddLoopAndEventParameters.
void AnalyticsManager::TryResult(int level, double originalId, std::string_view isCompletedLevel) {
    const Ref<BoosterManager> boosters = BoosterManager::Instance();
    // Without a booster manager the three booster counts are sent as 0, which cannot be told from
    // boosters that were not used.
    Params parameters = Params::New()
                            .Set("keep_playing_count", KeepPlayingCount())
                            .Set("scissors_count", boosters ? boosters->scissorsUsedCount : 0)
                            .Set("bobbinsUp_count", boosters ? boosters->bobbinsUpUsedCount : 0)
                            .Set("shuffle_count", boosters ? boosters->shuffleUsedCount : 0)
                            .Set("isCompleteLevel", isCompletedLevel)
                            .Set("originalLevelId", originalId)
                            .Set("loop", LoopLevelCount())
                            .Set("rainbow_fabric_count", RainbowFabricCount());
    AnalyticsParameterGroups.Run(parameters);
    Event("try_result", level, parameters);
}

// The level goes out twice, as the event's own level and as a parameter, both from one reading, so
// they agree.
void AnalyticsManager::BoosterUsed(std::string_view source) {
    const int level = PlayerData::LevelNumber();
    Params parameters = Params::New().Set("source", source).Set("level", level);
    AddLoopAndEventParameters(parameters);
    AnalyticsParameterGroups.Run(parameters);
    Event("booster_used", level, parameters);
}

// Carries only its two parameters: neither the loop values nor the parameter groups are added.
void AnalyticsManager::IAPItemTapped(std::string_view itemName, std::string_view source) {
    Event("iap_item_tapped", PlayerData::LevelNumber(), Params::New().Set("item_name", itemName).Set("source", source));
}

// Goes out as a JSON object under the given token, past Event and Params, so the parameter groups
// add nothing to it.
void AnalyticsManager::AdjustEvent(std::string_view adjustEventToken, const Purchase& product) {
    OlvendSDK::BrevandEventUtils::Send(adjustEventToken, Json::Object()
                                                             .Set("revenue", product.localizedPrice)
                                                             .Set("currency", product.currencyCode)
                                                             .Set("transaction_id", product.transactionId)
                                                             .Set("product_id", product.productId));
}

// Starts from a fresh record on each call, so a field that no handler fills keeps its default and
// nothing is carried over from an earlier event.
FeatureAnalytics AnalyticsManager::GetFeatureValues() {
    FeatureAnalytics values;
    AnalyticsFeatureValues.Run(values);
    return values;
}

// The order, step and then multiplier, is what AddLoopAndEventParameters unpacks by position.
// Swapping the two would still compile and would send each under the other's name.
std::array<std::string, 2> AnalyticsManager::GetButtonQuestEventParameters() {
    FeatureAnalytics values = GetFeatureValues();
    return {std::move(values.buttonQuestStep), std::move(values.buttonQuestMultiplier)};
}

// Runs every feature handler to read one number, so a caller that needs several values does better
// to call GetFeatureValues once.
int AnalyticsManager::GetKnittingRaceStageId() {
    return GetFeatureValues().knittingRaceStageId;
}

}  // namespace vintral
