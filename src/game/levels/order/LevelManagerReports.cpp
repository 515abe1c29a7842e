/*
 * Reports an attempt's start, win and failure to analytics, each skipped in test mode, and hands a
 * win over to be counted. The start launches a routine that adds up play time in LevelStats, where
 * the later reports read it beside the moves and the seed. SendCompletedEvent stops that clock,
 * reports, then lets WinBooking::Advance move the saved progress. WinToBook describes the win from
 * live state, so it has to run before that advance.
 */
#include "game/ads/AdsSystem.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/LevelStats.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/order/LevelLoopManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/order/WinBooking.h"
#include "services/publisher/Olvend.h"

namespace vintral {
namespace {

int RainbowYarnUsedCount() {
    return BoosterManager::Instance()->rainbowYarnBoosterInGameUi->GetTotalUsedCount();
}

}  // namespace

void LevelManager::SendLevelStartedEvent() {
    if (levelTestMode) return;
    PlayerData::LevelTryCount.Add(1);
    _levelTimeState = true;
    StartRoutine(CountLevelTime());

    RainbowYarnSystem::RainbowYarnManager::CaptureStepSnapshotOnLevelStart();
    const int rainbowYarnStep = *RainbowYarnSystem::RainbowYarnManager::LevelStartStepSnapshot;
    const auto [questStep, questMultiplier] = AnalyticsManager::GetButtonQuestEventParameters();
    Params parameters;
    parameters.Set("money", Inventory::Coin.Value())
        .Set("rainbow_yarn_step", rainbowYarnStep)
        .Set("seed", static_cast<double>(LevelStats::GetInt("seed")))
        .Set("loop", _loopLevelCount)
        .Set("button_quest_step", questStep)
        .Set("button_quest_multiplier", questMultiplier)
        .Set("knitting_race_stage", static_cast<double>(AnalyticsManager::GetKnittingRaceStageId()))
        .Set("rainbow_fabric_count", KnotManager::Instance()->GetTotalRainbowFabricCount());
    // The registered groups get the parameters here, so this has to come before the event is sent.
    AnalyticsParameterGroups.Run(parameters);
    OlvendSDK::Olvend::LevelStarted(PlayerData::LevelNumber(), std::to_string(_currentJsonId), parameters);
}

Routine LevelManager::CountLevelTime() {
    // A second is added only once it has passed, so 9.6 seconds count as 9. The flag is read only
    // between waits, which is why SendCompletedEvent also stops the routine: clearing the flag
    // alone would let the pending second be added.
    while (_levelTimeState) {
        co_await Seconds(1);
        LevelStats::Add("time", 1);
    }
}

void LevelManager::SendCompletedEvent() {
    if (levelTestMode) return;
    _levelTimeState = false;
    StopAllRoutines();

    // Read before the win advances the saved level: after a win on level 12, the reports below all
    // carry 12.
    const int level = PlayerData::LevelNumber();
    AnalyticsManager::LevelCompleted(level, _currentJsonId, LevelStats::GetFloat("time"),
                                     LevelStats::GetInt("move_count"), RainbowYarnUsedCount(),
                                     LevelStats::GetInt("seed"));
    AnalyticsManager::TryResult(level, _currentJsonId, "true");
    if (!isShowcaseInPlay) WinBooking::Advance(WinToBook());
    // Sent after the advance, so it includes this win: a streak of 4 is reported as 5. A showcase
    // win leaves it unchanged.
    AnalyticsManager::Event("consecutive_win_count", level,
                            Params::New().Set("consecutive_win_count", PlayerData::ConsecutiveWinCount.Get()));
    DoubleRewardManager::Instance()->ClearSnapshotForCurrentAttempt();
    if (const auto free = FreeBoosterManager::Instance()) free->ClearSnapshotForCurrentAttempt();
}

WinBooking::Win LevelManager::WinToBook() const {
    const auto [colorModeControl, colorMode] = MaterialManager::Instance()->ColorModeAfterWin();
    return {PlayerData::Level.Get(), _currentJsonId, *LevelLoopManager::IsInLoop, colorModeControl, colorMode};
}

void LevelManager::BookWin() const {
    // A showcase win is left out, or the next start would advance the player's own level for it.
    if (!levelTestMode && !isShowcaseInPlay) WinBooking::Book(WinToBook());
}

void LevelManager::SendLevelFailedEvent(std::string_view failureReason) {
    if (levelTestMode) return;
    const int bobbins = BobbinManager::Instance()->GetInitialAllActiveBobbinParentsCount();
    const int moves = LevelStats::GetInt("move_count");
    // The share of bobbins not yet moved, in percent: 40 bobbins and 30 moves give 10 / 40 * 100 =
    // 25. The casts prevent integer division, which would give 0, and max() prevents division by
    // zero on a board without bobbins.
    const float remaining = static_cast<float>(bobbins - moves) / static_cast<float>(std::max(bobbins, 1)) * 100;
    PlayerData::LastRemainingLevelPercentageValue.Set(remaining);
    AnalyticsManager::LevelFailed(PlayerData::LevelNumber(), _currentJsonId, LevelStats::GetFloat("time"), moves,
                                  failureReason, RainbowYarnUsedCount(), remaining, LevelStats::GetInt("seed"));
}

void LevelManager::SetZeroConsecutiveWinCount() const {
    PlayerData::ConsecutiveWinCount.Set(0);
}

void LevelManager::IncreaseLevelNumber() const {
    PlayerData::Level.Add(1);
}

void LevelManager::LevelLoopManagerOnLevelCompleted() const {
    // Reads and clears the flag in one step. The index is raised to at least 0 before the 1 is
    // added, so -1 and 0 both become 1, and 4 becomes 5. WinBooking::Advance applies the same loop
    // rule, so a change to it belongs in both places.
    if (std::exchange(*LevelLoopManager::IsInLoop, false)) {
        LevelLoopManager::IncrementLoopPlayCount(_currentJsonId);
        PlayerData::CurrentLoopLevelIndex.Set(std::max(PlayerData::CurrentLoopLevelIndex.Get(), 0) + 1);
    } else {
        LevelLoopManager::OnLevelCompleted(_currentJsonId);
    }
    LevelLoopManager::SaveRecentPlayedOnLevelCompleted(_currentJsonId);
}

void LevelManager::InterstitialShow() const {
    AdsSystem::Instance()->adsManager->InterstitialShow(InterstitialAdSource::InLevel, "inter_level_completed");
}

}  // namespace vintral
