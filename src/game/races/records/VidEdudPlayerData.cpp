#include "game/races/records/VidEdudPlayerData.h"

#include "engine/core/Log.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {

VidEdudPlayerData VidEdudPlayerData::Default() {
    VidEdudPlayerData data;
    data.currentStageId = -1;
    data.highestCompletedStageId = -1;
    data.pendingStageId = -1;
    data.pendingStartRewardStageId = -1;
    data.rewardedStartRewardStageIds.emplace();
    data.pendingStageRewardStageId = -1;
    data.pendingStageRewards.emplace();
    return data;
}

std::string VidEdudPlayerData::JsonDefault() {
    try {
        return engine::ToJson(Default());
    } catch (const std::exception& error) {
        engine::Log::Error("Error during serialize VidEdudPlayerData: {0}", error.what());
        return {};
    }
}

template <>
std::string PlayerData::RecordDefault<VidEdudPlayerData>() {
    return VidEdudPlayerData::JsonDefault();
}

}  // namespace vintral
