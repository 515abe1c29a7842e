#pragma once

#include <string_view>

#include "game/Game.h"

// What every way of giving up a level has in common.

namespace vintral {

/// The magic needles that the win streak has earned.
int GetActiveEventRewardCount();
/// Stands in for that reward in a playtest.
inline engine::Static<int> PlaytestNeedleCount{0};

/// What giving up would cost, apart from a life.
struct Stakes {
    int magicNeedles = 0;
    bool rainbowYarn = false;
    /// The one live event to warn of, for every popup that asks: the first of `StakesOrder` with something to lose,
    /// or none. Its panel and its fail popup are the ones that show.
    std::string_view liveEvent;

    static Stakes Current();
    bool Any() const { return magicNeedles > 0 || rainbowYarn; }
};

/// Tells every live feature that the level is lost.
void CallLevelFailed();
/// "giveup_clicked" and the failed try.
void ReportGiveUp();
/// The caption of the button that leaves a level.
std::string LeaveCaption(bool isRetry);

}  // namespace vintral
