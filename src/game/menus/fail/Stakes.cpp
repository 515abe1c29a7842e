#include "game/menus/fail/Stakes.h"

#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/order/LevelManager.h"

namespace vintral {

int GetActiveEventRewardCount() {
    // TODO(events): the Magic_Needle amount of ConsecutiveWinManager::GetCurrentRewards(), while it IsActive.
    return *PlaytestNeedleCount;
}

Stakes Stakes::Current() {
    const auto yarn = RainbowYarnSystem::RainbowYarnManager::Instance();
    return {.magicNeedles = GetActiveEventRewardCount(), .rainbowYarn = yarn && yarn->IsRainbowYarnRewardActive()};
}

void CallLevelFailed() {
    // TODO(events): ConsecutiveWinManager::OnLevelFailed().
    // TODO(races): SkyRaceManager::LevelFail(true).
    if (const auto yarn = RainbowYarnSystem::RainbowYarnManager::Instance()) yarn->OnLevelFailed();
    // TODO(events): ButtonQuestManager::OnLevelFailed().
    // TODO(league): LeagueManager::OnLevelFailed().
    // TODO(profile): PlayerInGameStatsManager::OnLevelFailed().
    // TODO(races): KnittingRaceManager::OnLevelFailed(), then VidEdudManager::OnLevelFailed().
}

void ReportGiveUp() {
    const int level = PlayerData::LevelNumber();
    AnalyticsManager::Event("giveup_clicked", level, Params::New().Set("heart", PlayerData::CurrentLifeCount.Get()));
    AnalyticsManager::TryResult(level, LevelManager::Instance()->GetCurrentJsonId(), "false");
}

std::string LeaveCaption(bool isRetry) {
    return isRetry ? "Retry" : "Go Home";
}

}  // namespace vintral
