/*
 * Gathers what giving up a level would cost, tells the live features of a loss and reports the
 * give-up, mostly by asking slots that those features join.
 */
#include "game/menus/fail/Stakes.h"

#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/fail/FailPlaces.h"

namespace vintral {

int GetActiveEventRewardCount() {
    int count = *PlaytestNeedleCount;
    // Handlers get the playtest number to work on; if none changes it, that number is the result,
    // 0 by default.
    MagicNeedlesAtStake.RunUntilHandled(count);
    return count;
}

Stakes Stakes::Current() {
    const auto yarn = RainbowYarnSystem::RainbowYarnManager::Instance();
    // Without a yarn manager the yarn counts as not at stake.
    return {.magicNeedles = GetActiveEventRewardCount(),
            .rainbowYarn = yarn && yarn->IsRainbowYarnRewardActive(),
            .liveEvent = EventAtStake.FirstHandling()};
}

void CallLevelFailed() {
    LevelFailed.Run({});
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
