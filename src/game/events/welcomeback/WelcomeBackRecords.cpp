#include "game/events/welcomeback/WelcomeBackRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/foundation/save/PlayerData.h"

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
    std::ranges::stable_sort(kept, {}, [](const std::optional<Tier>& tier) { return tier->minSeconds; });
    tiers = std::move(kept);
}

std::string WelcomeBackPlayerData::JsonDefault() {
    try {
        return engine::ToJson(Default());
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Error during serialize WelcomeBackPlayerData: {}", error.what()));
        return {};
    }
}

template <>
std::string PlayerData::RecordDefault<WelcomeBackPlayerData>() {
    return WelcomeBackPlayerData::JsonDefault();
}

}  // namespace vintral
