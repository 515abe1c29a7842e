#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// A good that a league reward hands out.
struct LeagueGoodEntry {
    /// A GoodType.
    int goodType = 0;
    int amount = 0;
    int coinEquivalent = 0;

    JSON_MEMBERS(goodType, amount, coinEquivalent)
};

/// The reward of a range of final ranks, from `minRank` to `maxRank` with both ends.
struct LeagueRewardEntry {
    using RewardEntry = LeagueGoodEntry;

    int minRank = 0;
    int maxRank = 0;
    int lpReward = 0;
    /// Which chest the screens draw.
    int chestType = 0;
    /// Shown beside the chest.
    std::optional<std::vector<RewardEntry>> otherRewards;
    /// Shown inside the chest.
    std::optional<std::vector<RewardEntry>> chestRewards;

    JSON_MEMBERS(minRank, maxRank, lpReward, chestType, otherRewards, chestRewards)

    bool operator==(const LeagueRewardEntry&) const = default;
};

/// One of the backend's tournaments that a league plays.
struct LeagueTournamentConfig {
    int id = 0;
    std::optional<std::vector<LeagueRewardEntry>> leagueRewardEntries;

    JSON_MEMBERS(id, leagueRewardEntries)

    /// Repairs nothing: the readers carry their own guards.
    void Clamp() {}
};

/// One league of the ladder.
struct LeagueDefinition {
    std::string name;
    int minLp = 0;
    /// Empty for every version.
    std::string minSupportedVersion;
    /// Played by the board's zones rather than by points; the first such league is the floor of the zones.
    bool isPromotionDemotionMode = false;
    int promotionZonePercent = 0;
    int demotionZonePercent = 0;
    /// In order of preference.
    std::optional<std::vector<LeagueTournamentConfig>> tournaments;

    JSON_MEMBERS(name, minLp, minSupportedVersion, isPromotionDemotionMode, promotionZonePercent, demotionZonePercent,
                 tournaments)

    /// Repairs nothing: the readers carry their own guards.
    void Clamp() {}
};

/// The league's ladder, its tournaments, their cards and the season's frames, under "league_remote_config". It is read
/// strictly: a member of the wrong kind gives the default record, whose league is off.
struct LeagueRemoteConfig {
    static constexpr auto RemoteKey = "league_remote_config";

    /// A progress card: `targetTokenCount` is counted from the end of the card before.
    struct Card {
        int id = 0;
        int targetTokenCount = 0;
        /// A GoodType.
        int rewardGoodType = 0;
        int rewardAmount = 0;
        int coinEquivalent = 0;

        JSON_MEMBERS(id, targetTokenCount, rewardGoodType, rewardAmount, coinEquivalent)

        bool operator==(const Card&) const = default;
    };

    /// The cards of a tournament id, and whether it is an All Stars tournament, scored by the streak multiplier.
    struct TournamentProgressConfig {
        int id = 0;
        bool isStreakRequired = false;
        std::optional<std::vector<Card>> cards = std::vector<Card>{};

        JSON_MEMBERS(id, isStreakRequired, cards)
    };

    /// A profile frame earned for the season by reaching a league.
    struct FrameReward {
        int frameId = 0;
        int leagueIndex = 0;

        JSON_MEMBERS(frameId, leagueIndex)

        bool operator==(const FrameReward&) const = default;
    };

    bool isEnabled = false;
    /// The 1-based level number from which the league shows.
    int unlockLevel = 0;
    /// The tokens of a won level by its difficulty: normal, hard, very hard, extreme.
    std::optional<std::vector<int>> hardLevelsTokenCounts = std::vector<int>{};
    /// The All Stars steps, used only when there are exactly five.
    std::optional<std::vector<int>> multipliers = std::vector<int>{};
    /// Raising it above the one the player last applied resets the season.
    int resetId = -1;
    /// Unix seconds; 0 or less switches seasons off.
    int64_t globalSeasonStartUnix = 0;
    /// 0 or less switches seasons off.
    int64_t seasonResetIntervalSeconds = 0;
    int leaderboardId = 0;
    /// A run with fewer seconds left than this takes no new players; 0 or less is no cut-off.
    int tournamentJoinCutoffSeconds = 0;
    /// Lowest first: the position is the league's index.
    std::optional<std::vector<LeagueDefinition>> leagues;
    std::optional<std::vector<TournamentProgressConfig>> tournamentProgresses = std::vector<TournamentProgressConfig>{};
    std::optional<std::vector<FrameReward>> frameRewards = std::vector<FrameReward>{};

    JSON_MEMBERS(isEnabled, unlockLevel, hardLevelsTokenCounts, multipliers, resetId, globalSeasonStartUnix,
                 seasonResetIntervalSeconds, leaderboardId, tournamentJoinCutoffSeconds, leagues, tournamentProgresses,
                 frameRewards)

    /// When the key is absent.
    static LeagueRemoteConfig RemoteDefault() {
        LeagueRemoteConfig config;
        config.unlockLevel = 100;
        return config;
    }

    /// Repairs nothing: the readers carry their own guards.
    void Clamp() {}
};

/// One line of a combined reward list on the league's screens: league points, or a good.
struct LeagueRewardDisplayItem {
    bool isLp = false;
    int lpAmount = 0;
    int goodType = 0;
    int amount = 0;
    int coinEquivalent = 0;
};

}  // namespace vintral
