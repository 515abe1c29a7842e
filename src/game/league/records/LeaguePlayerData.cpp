#include "game/league/records/LeaguePlayerData.h"

#include "engine/core/Log.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {

LeaguePlayerData LeaguePlayerData::Default() {
    LeaguePlayerData data;
    data.lastJoinedTournamentId = -1;
    data.lastJoinedScheduleId = -1;
    data.lastProcessedSeasonIndex = -1;
    data.lastResetId = -1;
    data.lastSeenRank = -1;
    data.highestReachedRankThisSeason = -1;
    data.currentMultiplier = 1;
    data.pendingSeasonNewIndex = -1;
    data.seasonFrameSnapshot.emplace();
    return data;
}

std::string LeaguePlayerData::JsonDefault() {
    try {
        return engine::ToJson(Default());
    } catch (const std::exception& error) {
        engine::Log::Error("[LeaguePlayerData] Serialize failed: {0}", error.what());
        return {};
    }
}

template <>
std::string PlayerData::RecordDefault<LeaguePlayerData>() {
    return LeaguePlayerData::JsonDefault();
}

}  // namespace vintral
