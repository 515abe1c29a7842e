/*
 * Supplies the quest record's default text and its reader to the save, and gives access to its
 * reward queue.
 */
#include "game/events/quest/ButtonQuestPlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string ButtonQuestPlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize ButtonQuestPlayerData: ");
}

// Turns a null queue into an empty one, so callers can append through the reference; PendingCount
// leaves null as it is.
std::vector<ButtonQuestPlayerData::PendingReward>& ButtonQuestPlayerData::Pending() {
    if (!pendingRewards) pendingRewards.emplace();
    return *pendingRewards;
}

template <>
std::string PlayerData::RecordDefault<ButtonQuestPlayerData>() {
    return ButtonQuestPlayerData::JsonDefault();
}

Reading PlayerData::Reads::ButtonQuestPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<ButtonQuestPlayerData>(text, rewritten);
}

}  // namespace vintral
