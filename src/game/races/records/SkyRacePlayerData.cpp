/*
 * Defines what a fresh elimination-race record holds and connects it to the save, which takes its
 * default text from here and reads stored text through ReadingOf.
 */
#include "game/races/records/SkyRacePlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

SkyRacePlayerData SkyRacePlayerData::Default() {
    SkyRacePlayerData data;
    // The -1 values differ from the struct's own initializers of 0, so a plain
    // `SkyRacePlayerData{}` is not a fresh record.
    data.currentStageIndex = -1;
    data.currentStepIndex = -1;
    data.stageRewardMultiplier = 1;
    data.doubleOfferResolvedUpToStep = -1;
    data.pendingStartRewardStageId = -1;
    data.rewardedStartRewardStageIds.emplace();
    return data;
}

std::string SkyRacePlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize SkyRacePlayerData: ");
}

template <>
std::string PlayerData::RecordDefault<SkyRacePlayerData>() {
    return SkyRacePlayerData::JsonDefault();
}

Reading PlayerData::Reads::SkyRacePlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<SkyRacePlayerData>(text, rewritten);
}

}  // namespace vintral
