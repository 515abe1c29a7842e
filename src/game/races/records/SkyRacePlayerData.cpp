#include "game/races/records/SkyRacePlayerData.h"

#include "engine/core/Log.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {

SkyRacePlayerData SkyRacePlayerData::Default() {
    SkyRacePlayerData data;
    data.currentStageIndex = -1;
    data.currentStepIndex = -1;
    data.stageRewardMultiplier = 1;
    data.doubleOfferResolvedUpToStep = -1;
    data.pendingStartRewardStageId = -1;
    data.rewardedStartRewardStageIds.emplace();
    return data;
}

std::string SkyRacePlayerData::JsonDefault() {
    try {
        return engine::ToJson(Default());
    } catch (const std::exception& error) {
        engine::Log::Error("Error during serialize SkyRacePlayerData: {0}", error.what());
        return {};
    }
}

template <>
std::string PlayerData::RecordDefault<SkyRacePlayerData>() {
    return SkyRacePlayerData::JsonDefault();
}

}  // namespace vintral
