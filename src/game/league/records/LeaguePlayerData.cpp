/*
 * Builds the record of a player who never played and gives its text to the save as the default.
 */
#include "game/league/records/LeaguePlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

LeaguePlayerData LeaguePlayerData::Default() {
    LeaguePlayerData data;
    // -1 marks none, since 0 can be a real index: the highest league reached, left at 0, would
    // read as the first league.
    data.lastJoinedTournamentId = -1;
    data.lastJoinedScheduleId = -1;
    data.lastProcessedSeasonIndex = -1;
    data.lastResetId = -1;
    data.lastSeenRank = -1;
    data.highestReachedRankThisSeason = -1;
    data.currentMultiplier = 1;
    data.pendingSeasonNewIndex = -1;
    data.claimTournamentId = -1;
    data.claimScheduleId = -1;
    // Present but empty, unlike the member's own initial state, which is no list.
    data.seasonFrameSnapshot.emplace();
    return data;
}

std::string LeaguePlayerData::JsonDefault() {
    return RecordJson(Default(), "[LeaguePlayerData] Serialize failed: ");
}

template <>
std::string PlayerData::RecordDefault<LeaguePlayerData>() {
    return LeaguePlayerData::JsonDefault();
}

Reading PlayerData::Reads::LeaguePlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<LeaguePlayerData>(text, rewritten);
}

}  // namespace vintral
