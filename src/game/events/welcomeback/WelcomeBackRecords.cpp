/*
 * Brings the remote tiers into the form that the manager's lookup relies on, and gives PlayerData
 * the default and the reading of the welcome-back save.
 */
#include "game/events/welcomeback/WelcomeBackRecords.h"

#include <algorithm>

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

void WelcomeBackRemoteConfig::Repair() {
    std::vector<std::optional<Tier>> kept;
    if (tiers) {
        for (std::optional<Tier>& tier : *tiers) {
            if (!tier) continue;
            if (!tier->rewards) tier->rewards = std::vector<std::optional<RewardEntry>>();
            kept.push_back(std::move(tier));
        }
    }
    // Missing tiers are already gone, so each one can be read here. Thresholds of 300, 100 and 300
    // become 100, 300 and 300 with the first 300 still ahead of the second, and the lookup, which
    // takes the last match, picks the second.
    std::ranges::stable_sort(kept, {}, [](const std::optional<Tier>& tier) { return tier->minSeconds; });
    tiers = std::move(kept);
}

std::string WelcomeBackPlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize WelcomeBackPlayerData: ");
}

template <>
std::string PlayerData::RecordDefault<WelcomeBackPlayerData>() {
    return WelcomeBackPlayerData::JsonDefault();
}

Reading PlayerData::Reads::WelcomeBackPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<WelcomeBackPlayerData>(text, rewritten);
}

}  // namespace vintral
