/*
 * Gives the lifetime figures their default text and their reading from the save, and works out win
 * counts from the stored lists. The counts are not kept anywhere: each call walks its list again.
 */
#include "game/profile/records/PlayerInGameStats.h"

#include <algorithm>

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string PlayerInGameStats::JsonDefault() {
    return RecordJson(Default(), "Error during serialize PlayerInGameStats: ");
}

template <>
std::string PlayerData::RecordDefault<PlayerInGameStats>() {
    return PlayerInGameStats::JsonDefault();
}

Reading PlayerData::Reads::PlayerInGameStatsJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<PlayerInGameStats>(text, rewritten);
}

namespace PlayerInGameStatsUtils {
namespace {

int CountWins(const std::optional<std::vector<PlayerInGameStats::StageResult>>& results) {
    // An absent list counts as no wins, just like an empty one.
    if (!results) return 0;
    // Counts entries, not distinct stages: stage 1 won, stage 1 won again and stage 2 lost give 2.
    return static_cast<int>(std::ranges::count_if(*results, [](const auto& result) { return result.userWon; }));
}

}  // namespace

int GetKnittingRaceWins(const std::optional<std::vector<PlayerInGameStats::StageResult>>& results) {
    return CountWins(results);
}

int GetVidEdudWins(const std::optional<std::vector<PlayerInGameStats::StageResult>>& results) {
    return CountWins(results);
}

int GetTournamentWins(const std::optional<std::vector<PlayerInGameStats::LeagueEntry>>& entries) {
    if (!entries) return 0;
    // Only a rank of exactly 1 is a win: final ranks 1, 3 and 1 give 2, and an entry left at the
    // default 0 adds nothing.
    return static_cast<int>(std::ranges::count_if(*entries, [](const auto& entry) { return entry.finalRank == 1; }));
}

}  // namespace PlayerInGameStatsUtils
}  // namespace vintral
