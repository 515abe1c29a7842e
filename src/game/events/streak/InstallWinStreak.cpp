#include "game/events/streak/InstallWinStreak.h"

#include "game/events/streak/ConsecutiveWinManager.h"

namespace vintral {

void InstallWinStreak(engine::Node& root) {
    if (!ConsecutiveWinManager::IsInstanceNull()) return;
    root.AddChild("ConsecutiveWinManager").Add<ConsecutiveWinManager>().rewardConfig =
        ConsecutiveWinRewardConfig::Shipped();
}

}  // namespace vintral
