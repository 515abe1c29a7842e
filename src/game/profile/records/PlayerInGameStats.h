#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"
#include "game/league/records/LeagueRemoteConfig.h"

namespace vintral {

/// The player's lifetime figures: first tries, streaks, races, the button quest, the watch party and the league.
struct PlayerInGameStats {
    /// A reached button-quest card's reward.
    struct Reward {
        /// A GoodType.
        int rewardGoodType = 0;
        int rewardAmount = 0;
        int rewardCoinEquivalent = 0;

        JSON_MEMBERS(rewardGoodType, rewardAmount, rewardCoinEquivalent)
    };

    /// A race stage's result.
    struct StageResult {
        int stageId = 0;
        bool userWon = false;

        JSON_MEMBERS(stageId, userWon)
    };

    /// An applied league reward.
    struct LeagueEntry {
        LeagueRewardEntry leagueRewardEntry;
        int tournamentId = 0;
        int finalRank = 0;

        JSON_MEMBERS(leagueRewardEntry, tournamentId, finalRank)
    };

    /// The current level has not been lost yet.
    bool firstTry = true;
    int firstTryWins = 0;
    int currentWinStreak = 0;
    int longestWinStreak = 0;
    /// The highest button-quest card reached, from 1.
    int buttonQuestMaxStep = 0;
    std::optional<std::vector<Reward>> buttonQuestEarnedRewards = std::vector<Reward>{};
    int bobbinRaceStageWins = 0;
    int bobbinRaceFullWins = 0;
    int bobbinRaceTotalEarnedCoins = 0;
    std::optional<std::vector<StageResult>> knittingRaceStageResults = std::vector<StageResult>{};
    std::optional<std::vector<StageResult>> vidEdudStageResults = std::vector<StageResult>{};
    int watchedAdsOnWp = 0;
    std::optional<std::vector<std::vector<ShopGood>>> watchPartyEarnedRewards = std::vector<std::vector<ShopGood>>{};
    std::optional<std::vector<LeagueEntry>> leagueEntries = std::vector<LeagueEntry>{};
    int currentLeaguePoints = 0;
    int maxLeaguePoints = 0;
    int currentLeagueIndex = 0;
    int maxLeagueIndex = 0;

    JSON_MEMBERS(firstTry, firstTryWins, currentWinStreak, longestWinStreak, buttonQuestMaxStep,
                 buttonQuestEarnedRewards, bobbinRaceStageWins, bobbinRaceFullWins, bobbinRaceTotalEarnedCoins,
                 knittingRaceStageResults, vidEdudStageResults, watchedAdsOnWp, watchPartyEarnedRewards, leagueEntries,
                 currentLeaguePoints, maxLeaguePoints, currentLeagueIndex, maxLeagueIndex)

    static PlayerInGameStats Default() { return {}; }
    /// Its text, or empty when it cannot be written.
    static std::string JsonDefault();
};

/// The counts that the backend's profile shows.
namespace PlayerInGameStatsUtils {
int GetKnittingRaceWins(const std::optional<std::vector<PlayerInGameStats::StageResult>>& results);
int GetVidEdudWins(const std::optional<std::vector<PlayerInGameStats::StageResult>>& results);
int GetTournamentWins(const std::optional<std::vector<PlayerInGameStats::LeagueEntry>>& entries);
}  // namespace PlayerInGameStatsUtils

}  // namespace vintral
