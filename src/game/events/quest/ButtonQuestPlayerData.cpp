#include "game/events/quest/ButtonQuestPlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string ButtonQuestPlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize ButtonQuestPlayerData: ");
}

std::vector<ButtonQuestPlayerData::PendingReward>& ButtonQuestPlayerData::Pending() {
    if (!pendingRewards) pendingRewards.emplace();
    return *pendingRewards;
}

template <>
std::string PlayerData::RecordDefault<ButtonQuestPlayerData>() {
    return ButtonQuestPlayerData::JsonDefault();
}

}  // namespace vintral
