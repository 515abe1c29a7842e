#include "game/economy/InstallEconomy.h"

#include "game/economy/rewards/RewardUIManager.h"

namespace vintral {

void InstallEconomy(Node& root) {
    root.AddChild("RewardUIManager").Add<RewardUIManager>();
}

}  // namespace vintral
