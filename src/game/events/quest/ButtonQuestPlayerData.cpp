#include "game/events/quest/ButtonQuestPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

std::string ButtonQuestPlayerData::JsonDefault() {
    try {
        return engine::ToJson(Default());
    } catch (const std::exception& error) {
        engine::Log::Error("Error during serialize ButtonQuestPlayerData: {}", error.what());
        return {};
    }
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
