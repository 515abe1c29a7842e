#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "engine/store/Sql.h"
#include "engine/store/Store.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/LeagueManager.h"
#include "game/league/LeagueSystemUtilities.h"
#include "game/menus/catalogues/FrameManager.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/social/SocialManager.h"
#include "game/social/tournament/Tournament.h"
#include "game/social/tournament/TournamentDataStore.h"
#include "game/social/tournament/TournamentManager.h"
#include "services/publisher/RemoteConfig.h"
#include "support/BackendProcess.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;

namespace {

/// Two leagues by points, then three played by zones; tournament 1 is a normal one, 2 an All Stars one, as the
/// backend runs them, a day each in turn.
constexpr auto Ladder = R"({
  "isEnabled": true, "unlockLevel": 20, "hardLevelsTokenCounts": [1, 2, 3, 4], "resetId": 0,
  "globalSeasonStartUnix": 1767571200, "seasonResetIntervalSeconds": 2419200, "leaderboardId": 1,
  "tournamentJoinCutoffSeconds": 3600,
  "leagues": [
    {"name": "Wool", "minLp": 0, "tournaments": [{"id": 1, "leagueRewardEntries": [
      {"minRank": 1, "maxRank": 3, "lpReward": 60}, {"minRank": 4, "maxRank": 20, "lpReward": 5}]}, {"id": 2}]},
    {"name": "Cotton", "minLp": 50, "tournaments": [{"id": 1}, {"id": 2}]},
    {"name": "Silk", "minLp": 100, "isPromotionDemotionMode": true, "promotionZonePercent": 20,
     "demotionZonePercent": 20, "tournaments": [{"id": 1, "leagueRewardEntries": [
      {"minRank": 1, "maxRank": 20, "lpReward": 10}]}, {"id": 2}]},
    {"name": "Velvet", "minLp": 1000, "isPromotionDemotionMode": true, "promotionZonePercent": 20,
     "demotionZonePercent": 20, "tournaments": [{"id": 1, "leagueRewardEntries": [
      {"minRank": 1, "maxRank": 20, "lpReward": 10}]}, {"id": 2}]},
    {"name": "Gold", "minLp": 2000, "isPromotionDemotionMode": true, "promotionZonePercent": 20,
     "demotionZonePercent": 20, "tournaments": [{"id": 1}, {"id": 2}]}
  ],
  "tournamentProgresses": [
    {"id": 1, "cards": [{"id": 0, "targetTokenCount": 4, "rewardGoodType": 0, "rewardAmount": 50}]},
    {"id": 2, "isStreakRequired": true, "cards": []}
  ],
  "frameRewards": [{"frameId": 6, "leagueIndex": 2}, {"frameId": 7, "leagueIndex": 4}]
})";

/// The whole social side of the game on the embedded backend: the remote hub, the frames, the figures, the profile,
/// the social manager and the league, on the tournaments' clock.
class LeagueTest : public SocialAppTest {
protected:
    LeagueTest() { Start(); }

    void Start(const std::string& config = Ladder) {
        PlayerData::Level.Set(30);
        OlvendSDK::RemoteConfig::GetInstance().variables["league_remote_config"] = config;
        Node::Create("remote").Add<RemoteManager>();
        Node::Create("frames").Add<FrameManager>();
        Node::Create("stats").Add<PlayerInGameStatsManager>();
        Node::Create("profile").Add<PlayerProfile>();
        Node::Create("social").Add<SocialManager>();
        Node::Create("league").Add<LeagueManager>().useStp = false;
        LeagueManager::OnRankUpdated.Subscribe(AppOwner(), [this] { ++rankUpdates; });
        Settle([] { return League().IsInitialized && League().IsOnline(); });
    }

    /// Lets the requests on their way be answered.
    void Drain() {
        for (int step = 0; step < 20; ++step) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void Relaunch(const std::string& hosts = Url, const std::string& config = Ladder) {
        SocialAppTest::Relaunch(hosts);
        Start(config);
    }

    static LeagueManager& League() { return *LeagueManager::Instance(); }

    /// A won level, and the board that its score brings.
    void Win() {
        const int before = rankUpdates;
        PlayerInGameStatsManager::OnLevelCompleted();
        League().OnLevelCompleted();
        Settle([&] { return rankUpdates > before; });
        Drain();
    }

    void Lose() {
        League().OnLevelFailed();
        PlayerInGameStatsManager::OnLevelFailed();
    }

    /// The backend's record of the player's entry in a run: its score, its segment and whether it was claimed.
    std::optional<std::array<int64_t, 3>> Entry(int tournamentId, int scheduleId) {
        std::optional<std::array<int64_t, 3>> entry;
        server->WithStore([&](Sql::Database& store) { entry = EntryIn(store, tournamentId, scheduleId); });
        return entry;
    }

    static std::optional<std::array<int64_t, 3>> EntryIn(Sql::Database& store, int tournamentId, int scheduleId) {
        std::optional<std::array<int64_t, 3>> entry;
        for (const Sql::Row& row :
             store.Query("SELECT score, segment, claimed FROM tournament_entries WHERE tournament_id = ? AND "
                         "schedule_id = ?",
                         {int64_t{tournamentId}, int64_t{scheduleId}})) {
            entry = {Sql::AsInt(row.at(0)), Sql::AsInt(row.at(1)), Sql::AsInt(row.at(2))};
        }
        return entry;
    }

    /// Moves the server's clock on and lets the tournaments poll.
    void Pass(int64_t seconds) {
        Calendar::PinServer(Calendar::ServerTicks() + seconds * Calendar::TicksPerSecond);
        Wait(31);
        Drain();
    }

    int rankUpdates = 0;
};

}  // namespace

TEST(LeagueRulesTest, ZonesRoundHalvesToEven) {
    struct Case {
        int players, percent, size;
    };
    for (const Case c : {Case{25, 10, 2}, Case{35, 10, 4}, Case{15, 30, 4}, Case{10, 50, 5}, Case{20, 20, 4},
                         Case{0, 20, 0}, Case{10, 150, 10}}) {
        EXPECT_EQ(LeagueManager::ZoneSize(c.players, c.percent), c.size) << c.players << " players, " << c.percent;
    }
}

TEST(LeagueRulesTest, ProgressStateWalksTheCards) {
    const std::vector<LeagueRemoteConfig::Card> cards{
        {.targetTokenCount = 10}, {.targetTokenCount = 20}, {.targetTokenCount = 30}};
    using State = std::pair<int, int>;
    EXPECT_EQ(LeagueManager::ComputeProgressState(0, &cards), State(0, 0));
    EXPECT_EQ(LeagueManager::ComputeProgressState(9, &cards), State(0, 9));
    EXPECT_EQ(LeagueManager::ComputeProgressState(10, &cards), State(1, 0));
    EXPECT_EQ(LeagueManager::ComputeProgressState(35, &cards), State(2, 5));
    EXPECT_EQ(LeagueManager::ComputeProgressState(75, &cards), State(3, 0));
    EXPECT_EQ(LeagueManager::ComputeProgressState(5, nullptr), State(0, 0));
}

TEST(LeagueRulesTest, TruncationCutsBetweenCharacters) {
    EXPECT_EQ(LeagueSystemUtilities::TruncateString("abcdef", 3), "abc..");
    EXPECT_EQ(LeagueSystemUtilities::TruncateString("abc", 3), "abc");
    EXPECT_EQ(LeagueSystemUtilities::TruncateString("çğüşöı", 2), "çğ..");
    EXPECT_EQ(LeagueSystemUtilities::TruncateString("abc", 0), "");
}

TEST(LeagueRulesTest, TheRecordIsReadStrictly) {
    struct Case {
        const char* text;
        bool enabled;
    };
    for (const Case c :
         {Case{R"({"isEnabled": true})", true}, Case{R"({"isEnabled": true, "unlockLevel": "x"})", false},
          Case{R"({"isEnabled": true, "leagues": [{"minLp": "few"}]})", false},
          Case{R"({"isEnabled": true, "leagues": 3})", false}, Case{"{", false}}) {
        OlvendSDK::RemoteConfig::GetInstance().variables["league_remote_config"] = c.text;
        EXPECT_EQ(RemoteManager::ReadRecord<LeagueRemoteConfig>().isEnabled, c.enabled) << c.text;
    }
    OlvendSDK::RemoteConfig::GetInstance().variables.erase("league_remote_config");
    const LeagueRemoteConfig absent = RemoteManager::ReadRecord<LeagueRemoteConfig>();
    EXPECT_FALSE(absent.isEnabled);
    EXPECT_EQ(absent.unlockLevel, 100);
}

TEST(LeagueRulesTest, TheShippedLadderHasEverythingTheLeagueNeeds) {
    OlvendSDK::RemoteConfig::GetInstance().variables =
        OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    const LeagueRemoteConfig config = RemoteManager::ReadRecord<LeagueRemoteConfig>();
    ASSERT_TRUE(config.isEnabled) << "the shipped text reads strictly";
    EXPECT_GE(config.unlockLevel, 15);
    ASSERT_TRUE(config.leagues && config.leagues->size() >= 4);
    int previousMinLp = -1;
    int zoneLeagues = 0;
    std::set<int> tournamentIds;
    for (const LeagueDefinition& league : *config.leagues) {
        EXPECT_EQ(league.name.find(' '), std::string::npos) << league.name;
        EXPECT_GT(league.minLp, previousMinLp) << league.name;
        previousMinLp = league.minLp;
        zoneLeagues += league.isPromotionDemotionMode ? 1 : 0;
        ASSERT_TRUE(league.tournaments && league.tournaments->size() == 2) << league.name;
        for (const LeagueTournamentConfig& tournament : *league.tournaments) {
            tournamentIds.insert(tournament.id);
            for (int rank = 1; rank <= 20; ++rank) {
                EXPECT_TRUE(std::ranges::any_of(
                    *tournament.leagueRewardEntries,
                    [rank](const auto& entry) { return entry.minRank <= rank && rank <= entry.maxRank; }))
                    << league.name << " rank " << rank;
            }
        }
    }
    EXPECT_EQ(config.leagues->front().minLp, 0);
    EXPECT_GE(zoneLeagues, 2);
    EXPECT_TRUE(config.leagues->back().isPromotionDemotionMode &&
                (*config.leagues)[config.leagues->size() - 2].isPromotionDemotionMode);
    for (const int id : tournamentIds) {
        EXPECT_TRUE(std::ranges::any_of(*config.tournamentProgresses, [id](const auto& p) { return p.id == id; }))
            << id;
    }
    EXPECT_TRUE(std::ranges::any_of(*config.tournamentProgresses, [](const auto& p) { return p.isStreakRequired; }));
    ASSERT_EQ(config.hardLevelsTokenCounts->size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(*config.hardLevelsTokenCounts, [](int count) { return count >= 1; }));
    EXPECT_GT(config.globalSeasonStartUnix, 0);
    EXPECT_GT(config.seasonResetIntervalSeconds, 0);
    EXPECT_GE(config.leaderboardId, 0);
    std::set<int> frames;
    for (const auto& reward : *config.frameRewards) frames.insert(reward.frameId);
    EXPECT_EQ(frames, (std::set<int>{6, 7}));
}

TEST_F(LeagueTest, AFirstWinJoinsTheRunningTournamentWithTheLeagueAsSegmentAndScoresItDoubled) {
    const std::shared_ptr<Tournament> normal = TournamentManager::GetTournamentById(1);
    ASSERT_TRUE(normal && normal->IsRunning());
    EXPECT_EQ(League().GetActiveTournamentId(), 1);

    Win();
    EXPECT_EQ(League().LastJoinedTournamentId(), 1);
    EXPECT_EQ(League().LastJoinedScheduleId(), normal->TournamentData.scheduleID);
    EXPECT_FALSE(League().HasCompletedOneLevelToJoinTournament());
    const auto entry = Entry(1, normal->TournamentData.scheduleID);
    ASSERT_TRUE(entry);
    EXPECT_EQ((*entry)[0], 2) << "a first-try win is worth twice its token";
    EXPECT_EQ((*entry)[1], 0) << "the league's index is the board's segment";
    ASSERT_TRUE(*LeagueManager::PendingAnimationForUI);
    EXPECT_EQ((*LeagueManager::PendingAnimationForUI)->gainedTokens, 2);
    EXPECT_TRUE((*LeagueManager::PendingAnimationForUI)->isFirstTryDouble);

    // A loss first: the next win counts its token once.
    Lose();
    Win();
    EXPECT_EQ((*Entry(1, normal->TournamentData.scheduleID))[0], 3);
    EXPECT_EQ(League().CurrentTournamentTokenCount(), 3);
    EXPECT_GE(League().CachedTournamentRank(), 1);
    EXPECT_LE(League().CachedTournamentRank(), 20);
}

TEST_F(LeagueTest, ALevelWonWhileTheJoinIsOnItsWayIsScoredAfterIt) {
    PlayerInGameStatsManager::OnLevelCompleted();
    League().OnLevelCompleted();
    // The join has not been answered yet.
    PlayerInGameStatsManager::OnLevelCompleted();
    League().OnLevelCompleted();
    Settle([] { return League().CurrentTournamentTokenCount() == 4; });
    Drain();
    EXPECT_EQ(League().CurrentTournamentTokenCount(), 4);
    EXPECT_EQ((*Entry(1, League().LastJoinedScheduleId()))[0], 4) << "both wins count, each doubled";
}

TEST_F(LeagueTest, AJoinedTournamentsFirstTryIsAtStakeWhereItsPanelCanSaySo) {
    Win();
    ASSERT_EQ(League().LastJoinedTournamentId(), 1);
    EXPECT_EQ(EventAtStake.FirstHandling(), "") << "no panel of the league's yet";
    FailEventPanel.Join("LeagueManager.FirstTry", AppOwner(), [](Node&, const std::function<void()>&) { return true; });
    EXPECT_EQ(EventAtStake.FirstHandling(), "LeagueManager.FirstTry");
    Lose();
    EXPECT_EQ(EventAtStake.FirstHandling(), "") << "a retried level has no first try to lose";
}

TEST_F(LeagueTest, TheDevelopersChangesHoldOnlyInDevelopment) {
    League().Debug_AddLeaguePoints(60);
    League().Debug_ForceLeagueIndexPlusOne();
    EXPECT_EQ(League().LeaguePoints(), 0) << "refused in production";
    EXPECT_EQ(League().CurrentLeagueIndex(), 0);

    *SocialManager::EnvOverrideForDebugSwitch = true;
    League().Debug_AddLeaguePoints(60);
    EXPECT_EQ(League().CurrentLeagueIndex(), 1);
    League().Debug_RemoveLeaguePoints(500);
    EXPECT_EQ(League().LeaguePoints(), 0) << "never below none";
    EXPECT_EQ(League().CurrentLeagueIndex(), 0);
    League().Debug_ForceLeagueIndexPlusOne();
    League().Debug_ForceLeagueIndexPlusOne();
    EXPECT_EQ(League().CurrentLeagueIndex(), 2);
    League().Debug_ForceLeagueIndexPlusOne();
    EXPECT_EQ(League().LeaguePoints(), 1000) << "the points of the next league";
    EXPECT_EQ(League().CurrentLeagueIndex(), 2) << "points never move a league of the zones";
    Win();
    League().Debug_AddLeaguePoints(10);
    EXPECT_EQ(League().LeaguePoints(), 1000) << "no change during a tournament that the points would leave";
}

TEST_F(LeagueTest, BelowTheUnlockLevelAWinJoinsNothing) {
    PlayerData::Level.Set(5);
    PlayerInGameStatsManager::OnLevelCompleted();
    League().OnLevelCompleted();
    Drain();
    EXPECT_EQ(League().LastJoinedTournamentId(), -1);
    EXPECT_FALSE(Entry(1, TournamentManager::GetTournamentById(1)->TournamentData.scheduleID));
}

TEST_F(LeagueTest, AllStarsWinsClimbTheMultiplierAndALossDropsIt) {
    Pass(86400);
    const std::shared_ptr<Tournament> allStars = TournamentManager::GetTournamentById(2);
    ASSERT_TRUE(allStars && allStars->IsRunning());
    ASSERT_EQ(League().GetActiveTournamentId(), 2);

    Win();
    EXPECT_EQ(League().CurrentMultiplier(), 2) << "the qualifying win is worth the first step";
    for (int i = 0; i < 5; ++i) Win();
    const int schedule = allStars->TournamentData.scheduleID;
    EXPECT_EQ((*Entry(2, schedule))[0], 1 + 2 + 4 + 8 + 10 + 10);
    EXPECT_EQ(League().CurrentMultiplier(), 10);

    Lose();
    EXPECT_EQ(League().CurrentMultiplier(), 1);
    ASSERT_TRUE(*LeagueManager::PendingFailAnimationForUI);
    EXPECT_EQ((*LeagueManager::PendingFailAnimationForUI)->previousMultiplier, 10);

    // Leaving mid-level and coming back takes the loss back.
    Win();
    Win();
    League().HandleAppExit();
    EXPECT_EQ(League().CurrentMultiplier(), 1);
    League().HandleAppReturn();
    EXPECT_EQ(League().CurrentMultiplier(), 4);
    EXPECT_FALSE(*LeagueManager::PendingFailAnimationForUI);
}

TEST_F(LeagueTest, AResultThatEndsWhileTheGameIsClosedIsClaimedOnceAfterAFailedClaim) {
    Win();
    const int schedule = League().LastJoinedScheduleId();
    for (int i = 0; i < 40; ++i) Win();

    // The game closes; the run ends meanwhile.
    Calendar::PinServer(Calendar::ServerTicks() + 86400 * Calendar::TicksPerSecond);
    Relaunch();
    Settle([] { return League().HasPendingResult(); });
    ASSERT_TRUE(League().HasPendingResult());

    // The claim fails with a fault of the backend: nothing is paid and the result stays.
    bool failing = true;
    http::Embed(Url, [this, &failing](const http::Request& request) {
        if (failing && request.url.ends_with("/result/claim")) return http::Response{500, R"({"msg":"down"})"};
        return server->Handle(request);
    });
    bool failed = false;
    League().ClaimPendingResult([](const LeagueRewardEntry*) { FAIL() << "paid on a fault"; }, [&] { failed = true; });
    Settle([&] { return failed; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(League().HasPendingResult());
    EXPECT_EQ(League().LeaguePoints(), 0);

    failing = false;
    int claims = 0;
    std::optional<int> lp;
    League().ClaimPendingResult(
        [&](const LeagueRewardEntry* reward) {
            ++claims;
            lp = reward ? reward->lpReward : -1;
        },
        [] { FAIL() << "the second claim failed"; });
    Settle([&] { return claims > 0; });
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(lp, 60) << "41 wins put the player among the first three";
    EXPECT_EQ(League().LeaguePoints(), 60);
    EXPECT_EQ(League().CurrentLeagueIndex(), 1) << "the points reach the second league";
    EXPECT_EQ((*Entry(1, schedule))[2], 1);
    EXPECT_FALSE(League().HasPendingResult());
    EXPECT_EQ(League().LastJoinedTournamentId(), -1);
    ASSERT_TRUE(*LeagueManager::PendingLeagueUpgradeForUI);
    EXPECT_EQ((*LeagueManager::PendingLeagueUpgradeForUI)->newLeagueIndex, 1);

    // A second claim finds nothing to pay.
    const LeagueRewardEntry* again = nullptr;
    bool answered = false;
    League().ClaimPendingResult(
        [&](const LeagueRewardEntry* reward) {
            again = reward;
            answered = true;
        },
        {});
    EXPECT_TRUE(answered);
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(League().LeaguePoints(), 60);
}

namespace {

/// A run won at the top of its board that ends while the game is closed, and whose claim the backend takes while its
/// answer is lost; then the claims meet what a network may answer in place of the backend.
class LeagueClaimTest : public LeagueTest {
protected:
    /// What a claim meets in place of the backend's answer; none lets the backend's through.
    using Claims = std::function<std::optional<http::Response>(const http::Request&)>;

    void AnswerClaims(Claims claims) {
        http::Embed(Url, [this, claims = std::move(claims)](const http::Request& request) {
            if (claims && request.url.ends_with("/result/claim")) {
                if (std::optional<http::Response> answer = claims(request)) return *answer;
            }
            return server->Handle(request);
        });
    }

    void RelaunchAnswering(Claims claims) {
        SocialAppTest::Relaunch(Url);
        AnswerClaims(std::move(claims));
        Start();
        Drain();
    }

    /// The claim of the tournament screen; gives whether it was paid.
    bool ClaimOnTheScreen() {
        std::optional<bool> paid;
        League().ClaimPendingResult([&](const LeagueRewardEntry*) { paid = true; }, [&] { paid = false; });
        Settle([&] { return paid.has_value(); });
        return paid.value_or(false);
    }

    void LoseTheFirstClaimsAnswer() {
        Win();
        schedule = League().LastJoinedScheduleId();
        for (int i = 0; i < 40; ++i) Win();
        Calendar::PinServer(Calendar::ServerTicks() + 86400 * Calendar::TicksPerSecond);
        Relaunch();
        Settle([] { return League().HasPendingResult(); });
        // The result's board as the run ended is stored, as the screen's showing of it stores it.
        Drain();
        AnswerClaims([this](const http::Request& request) {
            server->Handle(request);
            return http::Response::ConnectionError("lost on the way");
        });
        EXPECT_FALSE(ClaimOnTheScreen());
        ASSERT_TRUE(InFlight());
        EXPECT_EQ((*Entry(1, schedule))[2], 1) << "the backend took it";
    }

    static Json Record() { return Json::Parse(PlayerData::LeaguePlayerDataJson.Get()); }
    static bool InFlight() { return Record()["claimInFlight"].AsBool().value_or(false); }

    /// Kept, and nothing paid: the run is still the joined one, unless the claim has waited past its time, when the
    /// run has been left for the league to go on.
    void ExpectKept(const std::string& what, bool joined = true) {
        EXPECT_TRUE(InFlight()) << what;
        EXPECT_EQ(League().LeaguePoints(), 0) << what;
        EXPECT_EQ(League().LastJoinedTournamentId(), joined ? 1 : -1) << what;
    }

    static int64_t ClaimSince() { return Record()["claimSince"].AsLong().value_or(-1); }

    /// Claims answered by a gateway's 502 and the tournaments' list as given, or by the backend.
    void AnswerClaimsAndLists(std::function<std::optional<http::Response>(const http::Request&)> lists) {
        http::Embed(Url, [this, lists = std::move(lists)](const http::Request& request) {
            if (request.url.ends_with("/result/claim")) return http::Response{502, "<html>Bad Gateway</html>"};
            if (lists && request.url.ends_with("/tournament/all")) {
                if (std::optional<http::Response> answer = lists(request)) return *answer;
            }
            return server->Handle(request);
        });
    }

    /// Moves the server's clock on, lets the tournaments poll, and lets the start's claim be tried again.
    void TryAgainLater(int64_t serverSeconds) {
        Calendar::PinServer(Calendar::ServerTicks() + serverSeconds * Calendar::TicksPerSecond);
        Wait(LeagueManager::ClaimRetrySeconds + 1);
        Drain();
        League().TryDetectPendingResult();
        Drain();
    }

    /// First of the board in the first league: its 60 points, once, reach the second league.
    void ExpectPaidOnce(const std::string& what) {
        EXPECT_FALSE(InFlight()) << what;
        EXPECT_EQ(League().LeaguePoints(), 60) << what;
        EXPECT_EQ(League().CurrentLeagueIndex(), 1) << what;
        EXPECT_EQ(League().LastJoinedTournamentId(), -1) << what;
    }

    /// What a network answers a claim with in place of the backend, which has taken it or not: every one of them says
    /// nothing of whether an earlier claim was taken.
    struct Spoiled {
        std::string name;
        std::function<http::Response(const http::Response& backends)> answer;
    };
    std::vector<Spoiled> Answers() const {
        const auto status = [](int code, std::string body) {
            return [code, body](const http::Response&) { return http::Response{.status = code, .body = body}; };
        };
        const std::string gateway = R"({"error_code": 9999, "message": "from a gateway"})";
        const std::string own = League().CurrentUserSocialId();
        return {
            {"the backend's own 408",
             status(408, R"({"error_code":1301,"msg":"The request took too long to arrive"})")},
            {"a gateway's 429", status(429, gateway)},
            {"a gateway's 403", status(403, gateway)},
            {"a gateway's 404", status(404, gateway)},
            {"a gateway's 400", status(400, gateway)},
            {"a gateway's 502", status(502, "<html>Bad Gateway</html>")},
            {"a portal's page", status(200, "<html><body>Sign in to the network</body></html>")},
            {"an empty object", status(200, "{}")},
            {"201 without a body", status(201, "")},
            {"the backend's answer without its board",
             [](const http::Response& backends) {
                 Json reply = Json::Parse(backends.body);
                 reply.Remove("board_players");
                 return http::Response{.status = 200, .body = reply.Dump()};
             }},
            {"the backend's board without the player",
             [own](const http::Response& backends) {
                 Json reply = Json::Parse(backends.body);
                 Json others = Json::Array();
                 for (const Json& entry : reply["board_players"].Items()) {
                     if (entry["social_id"].AsText() != own) others.Add(entry);
                 }
                 reply.Set("board_players", others);
                 return http::Response{.status = 200, .body = reply.Dump()};
             }},
            {"no answer", [](const http::Response&) { return http::Response::ConnectionError("lost on the way"); }},
        };
    }

    /// The claims' answers are spoiled so.
    Claims Spoil(const Spoiled& spoiled) {
        return [this, spoiled](const http::Request& request) { return spoiled.answer(server->Handle(request)); };
    }

    int schedule = 0;
};

}  // namespace

TEST_F(LeagueClaimTest, AClaimIsKeptThroughEveryAnswerThatDoesNotSettleItOnTheScreenAndAtTheNextStartAndPaidOnce) {
    LoseTheFirstClaimsAnswer();
    // The screen's tries after the lost answer.
    for (const Spoiled& spoiled : Answers()) {
        AnswerClaims(Spoil(spoiled));
        EXPECT_FALSE(ClaimOnTheScreen()) << spoiled.name;
        ExpectKept("on the screen, " + spoiled.name);
        EXPECT_TRUE(League().HasPendingResult()) << spoiled.name;
    }
    // The next start's, and the tries that follow, each after a pause.
    RelaunchAnswering(Spoil(Answers().front()));
    ExpectKept("at the start, " + Answers().front().name);
    for (const Spoiled& spoiled : Answers()) {
        AnswerClaims(Spoil(spoiled));
        Wait(LeagueManager::ClaimRetrySeconds + 1);
        League().TryDetectPendingResult();
        Drain();
        ExpectKept("at a later try, " + spoiled.name);
    }
    AnswerClaims({});
    League().TryDetectPendingResult();
    Drain();
    EXPECT_TRUE(InFlight()) << "a try that was not settled waits before the next";
    Wait(LeagueManager::ClaimRetrySeconds + 1);
    League().TryDetectPendingResult();
    Drain();
    ExpectPaidOnce("answered at last");
    RelaunchAnswering({});
    Wait(31);
    Drain();
    ExpectPaidOnce("at the start after");
}

TEST_F(LeagueClaimTest, OnlyTheBackendsOwnRefusalOfARunNeverJoinedDropsTheClaim) {
    LoseTheFirstClaimsAnswer();
    // The backend holds no entry of the player in that run any more.
    server->WithStore([](Sql::Database& store) { store.Execute("DELETE FROM tournament_entries", {}); });
    RelaunchAnswering({});
    Wait(3);
    Drain();
    EXPECT_FALSE(InFlight());
    EXPECT_EQ(League().LeaguePoints(), 0);
    EXPECT_EQ(League().LastJoinedTournamentId(), -1) << "the stored run went the ordinary way";
}

/// The bound counts on the server's clock, which the tournaments' answers give: a device clock far out moves nothing,
/// a server's clock turned back far starts the wait anew, and one far ahead ends it. Past the bound the claim is paid
/// from the run's board as the backend gives it then, once, and with none it waits on.
TEST_F(LeagueClaimTest, AClaimThatNoAnswerSettlesIsPaidFromTheRunsBoardAsItEndedAnHourOnByTheServersClock) {
    LoseTheFirstClaimsAnswer();
    const Claims empty = [](const http::Request&) { return http::Response{.status = 200, .body = "{}"}; };
    RelaunchAnswering(empty);
    ExpectKept("at the start");
    const int64_t deviceWas = Calendar::DeviceTicks();
    for (const int64_t years : {10, -10}) {
        Calendar::PinDevice(deviceWas + years * 365 * 86400 * Calendar::TicksPerSecond);
        TryAgainLater(0);
        ExpectKept(fmt::format("with the device's clock {} years out", years));
    }
    Calendar::PinDevice(deviceWas);
    // The server's clock a year behind the first try: the wait starts anew from there, and past it the backend, whose
    // clock puts the run a year ahead, has no board of it as it ended.
    TryAgainLater(-365 * 86400);
    ExpectKept("with the server's clock a year behind");
    TryAgainLater(LeagueManager::ClaimWaitSeconds - 120);
    ExpectKept("short of the bound");
    TryAgainLater(120);
    ExpectKept("past the bound, before the run's end by the server's clock", false);
    // The server's clock put right: the run's board as it ended pays it.
    TryAgainLater(365 * 86400);
    ExpectPaidOnce("past the bound");
    // The backend's answer back: nothing more.
    AnswerClaims({});
    TryAgainLater(60);
    RelaunchAnswering({});
    ExpectPaidOnce("answered after");
}

/// A start with the tournaments' list unanswered, which then carries the device's clock, with that clock a year
/// behind or ahead: the wait neither starts there nor ends. A minute later by the server's clock, nothing is paid;
/// an hour later, the run's board as it ended pays it.
TEST_F(LeagueClaimTest, TheWaitNeverCountsOnTheDevicesClockThatAListNotAnsweredCarries) {
    LoseTheFirstClaimsAnswer();
    const int64_t since = ClaimSince();
    ASSERT_GT(since, 0);
    const auto status = [](int code, std::string body) {
        return [code, body](const http::Request&) { return std::optional(http::Response{code, body}); };
    };
    const std::vector<std::pair<std::string, Claims>> lists{
        {"a gateway's 502", status(502, "<html>Bad Gateway</html>")},
        {"200 without a body", status(200, "")},
        {"201 without a body", status(201, "")},
        {"an empty object", status(200, "{}")},
        {"a gateway's 404", status(404, R"({"error_code": 9999, "message": "from a gateway"})")},
        {"the backend's own 408", status(408, R"({"error_code":1301,"msg":"The request took too long to arrive"})")},
        {"a gateway's 429", status(429, R"({"error_code": 9999, "message": "from a gateway"})")},
        {"a server's 500", status(500, R"({"msg":"down"})")},
        {"no answer", [](const http::Request&) { return std::optional(http::Response::ConnectionError("lost")); }},
    };
    const int64_t deviceWas = Calendar::DeviceTicks();
    for (const auto& [name, list] : lists) {
        for (const int64_t years : {-1, 1}) {
            const std::string what = fmt::format("the list answered {}, the device's clock {} year out", name, years);
            Calendar::PinDevice(deviceWas + years * 365 * 86400 * Calendar::TicksPerSecond);
            SocialAppTest::Relaunch(Url);
            AnswerClaimsAndLists(list);
            Start();
            Drain();
            TryAgainLater(0);
            ExpectKept(what);
            EXPECT_EQ(ClaimSince(), since) << what;
        }
    }
    Calendar::PinDevice(deviceWas);
    SocialAppTest::Relaunch(Url);
    AnswerClaimsAndLists({});
    Start();
    Drain();
    TryAgainLater(60);
    ExpectKept("a minute on by the server's clock");
    EXPECT_EQ(ClaimSince(), since);
    TryAgainLater(LeagueManager::ClaimWaitSeconds);
    ExpectPaidOnce("an hour on by the server's clock");
}

/// The game stored the run's board at the player's last look, at its head; the run ended with the player last, rank
/// 20 of 20, which pays 5 points where the head pays 60.
TEST_F(LeagueClaimTest, PastTheBoundTheClaimPaysTheRankTheRunEndedAtNotThatOfABoardStoredWhileItRan) {
    LoseTheFirstClaimsAnswer();
    server->WithStore([this](Sql::Database& store) {
        store.Execute("UPDATE tournament_entries SET score = 1 WHERE tournament_id = 1 AND schedule_id = ?",
                      {int64_t{schedule}});
    });
    TournamentBoardResponse midRun;
    midRun.boardPlayers = std::vector<BoardPlayer>{{.socialId = League().CurrentUserSocialId(), .score = 41},
                                                   {.socialId = "rival", .score = 9}};
    TournamentDataStore::Instance().SetTournamentBoardResponse(1, schedule, midRun);
    SocialAppTest::Relaunch(Url);
    AnswerClaimsAndLists({});
    Start();
    Drain();
    ExpectKept("at the start");
    TryAgainLater(LeagueManager::ClaimWaitSeconds + 60);
    EXPECT_FALSE(InFlight());
    EXPECT_EQ(League().LeaguePoints(), 5) << "the last of the board as the run ended";
    EXPECT_EQ(League().CurrentLeagueIndex(), 0);
    EXPECT_EQ(League().LastJoinedTournamentId(), -1);
    RelaunchAnswering({});
    EXPECT_EQ(League().LeaguePoints(), 5) << "paid once";
}

/// The game holds no board of the run, and past the bound the board asked for meets every answer that a network gives
/// in place of the backend's: the claim stays in flight while a win joins the next run, and the run's board as it
/// ended, once it comes, pays it once, leaving the next run as it is.
TEST_F(LeagueClaimTest, PastTheBoundWithNoBoardOfTheRunTheClaimWaitsWhileTheLeagueGoesOnAndIsPaidOnceWhenOneComes) {
    LoseTheFirstClaimsAnswer();
    Store::Delete(TournamentDataStore::PrepareBoardPrefKey(1, schedule));
    const std::vector<Spoiled> boards = Answers();
    SocialAppTest::Relaunch(Url);
    AnswerClaimsAndLists({});
    Start();
    Drain();
    Calendar::PinServer(Calendar::ServerTicks() + (LeagueManager::ClaimWaitSeconds + 60) * Calendar::TicksPerSecond);
    for (const Spoiled& spoiled : boards) {
        http::Embed(Url, [this, spoiled](const http::Request& request) {
            if (request.url.ends_with("/result/claim")) return http::Response{502, "<html>Bad Gateway</html>"};
            if (request.url.ends_with("/get_board")) return spoiled.answer(server->Handle(request));
            return server->Handle(request);
        });
        TryAgainLater(0);
        ExpectKept("past the bound, the board answered with " + spoiled.name, false);
    }
    Win();
    const int running = League().LastJoinedTournamentId();
    const int runningSchedule = League().LastJoinedScheduleId();
    EXPECT_NE(running, -1) << "a win joins the next run while the claim waits";
    EXPECT_NE(std::pair(running, runningSchedule), std::pair(1, schedule));
    EXPECT_TRUE(InFlight());
    AnswerClaimsAndLists({});
    TryAgainLater(0);
    EXPECT_FALSE(InFlight());
    EXPECT_EQ(League().LeaguePoints(), 60);
    EXPECT_EQ(League().CurrentLeagueIndex(), 1);
    EXPECT_EQ(std::pair(League().LastJoinedTournamentId(), League().LastJoinedScheduleId()),
              std::pair(running, runningSchedule))
        << "the next run is kept";
    RelaunchAnswering({});
    Wait(31);
    Drain();
    EXPECT_EQ(League().LeaguePoints(), 60) << "paid once";
    EXPECT_FALSE(InFlight());
}

/// A claim that waits past its bound with no board leaves its run, so that a season that turns meanwhile starts: its
/// answer, when it comes, pays the rank's goods, but the points and the moves belong to the season that ended, as
/// they would have had the claim been settled before the new season began, and the new season's figures stay as they
/// are.
TEST_F(LeagueClaimTest, AClaimOfASeasonThatEndedWhileItWaitedPaysNoPointsIntoTheNextSeason) {
    LoseTheFirstClaimsAnswer();
    Store::Delete(TournamentDataStore::PrepareBoardPrefKey(1, schedule));
    SocialAppTest::Relaunch(Url);
    const auto gatewayDown = [this](const http::Request& request) {
        if (request.url.ends_with("/result/claim") || request.url.ends_with("/get_board")) {
            return http::Response{502, "<html>Bad Gateway</html>"};
        }
        return server->Handle(request);
    };
    http::Embed(Url, gatewayDown);
    Start();
    Drain();
    TryAgainLater(LeagueManager::ClaimWaitSeconds + 60);
    ExpectKept("past the bound with no board", false);
    // The season turns, and with no run joined the landing starts the next one.
    TryAgainLater(28 * 86400);
    ASSERT_TRUE(*LeagueManager::PendingSeasonReset);
    League().ApplyPendingSeasonReset();
    ASSERT_FALSE(*LeagueManager::PendingSeasonReset);
    EXPECT_TRUE(InFlight());
    // The next start, with the gateway still down, and then the run's board as it ended.
    SocialAppTest::Relaunch(Url);
    http::Embed(Url, gatewayDown);
    Start();
    Drain();
    ASSERT_TRUE(InFlight());
    AnswerClaimsAndLists({});
    TryAgainLater(0);
    EXPECT_FALSE(InFlight());
    EXPECT_EQ(League().LeaguePoints(), 0) << "the ended season's points stay in it";
    EXPECT_EQ(League().CurrentLeagueIndex(), 0);
    RelaunchAnswering({});
    Wait(31);
    Drain();
    EXPECT_FALSE(InFlight());
    EXPECT_EQ(League().LeaguePoints(), 0);
}

TEST_F(LeagueClaimTest, AServersClockFarAheadEndsTheWaitAtOnceAndPutRightPaysNothingMore) {
    LoseTheFirstClaimsAnswer();
    const Claims page = [](const http::Request&) {
        return http::Response{.status = 200, .body = "<html>Sign in</html>"};
    };
    Calendar::PinServer(Calendar::ServerTicks() + 3 * 365 * 86400 * Calendar::TicksPerSecond);
    RelaunchAnswering(page);
    Wait(LeagueManager::ClaimRetrySeconds + 1);
    League().TryDetectPendingResult();
    Drain();
    ExpectPaidOnce("three years on");
    Calendar::PinServer(Calendar::ServerTicks() - 3 * 365 * 86400 * Calendar::TicksPerSecond);
    RelaunchAnswering({});
    ExpectPaidOnce("the clock put right");
}

TEST_F(LeagueTest, TheZonesPromoteWithTheSeasonFrameAndDemoteToTheFloor) {
    // Points place the player on the floor of the zones, league 2, whose frame is the season's.
    League().SetLeaguePoints(150);
    League().RecalculateLeague(true);
    Settle([] { return PlayerProfile::Instance()->FrameId == 6; });
    EXPECT_EQ(League().CurrentLeagueIndex(), 2);
    ASSERT_TRUE(*LeagueManager::PendingLeagueUpgradeForUI);
    EXPECT_EQ((*LeagueManager::PendingLeagueUpgradeForUI)->frameRewardId, 6);
    EXPECT_EQ(PlayerProfile::Instance()->FrameId, 6);
    EXPECT_NE(PlayerData::OriginalProfileFrameId.Get(), 6) << "a season frame is never the player's own";
    EXPECT_TRUE(League().IsLeagueFrame(6));

    const LeagueRewardEntry* reward = League().GetRewardForRank(1, 1);
    ASSERT_TRUE(reward);
    League().ApplyRewardAndRecalculateLeague(reward, 1, 1, 20);
    EXPECT_EQ(League().CurrentLeagueIndex(), 3) << "rank 1 of 20 is in the top fifth";
    EXPECT_EQ((*LeagueManager::PendingLeagueUpgradeForUI)->frameRewardId, -1) << "league 3 has no frame";
    League().ApplyRewardAndRecalculateLeague(League().GetRewardForRank(1, 17), 1, 17, 20);
    EXPECT_EQ(League().CurrentLeagueIndex(), 2) << "rank 17 of 20 is in the bottom fifth";
    League().ApplyRewardAndRecalculateLeague(League().GetRewardForRank(1, 20), 1, 20, 20);
    EXPECT_EQ(League().CurrentLeagueIndex(), 2) << "never below the floor";
    League().ApplyRewardAndRecalculateLeague(League().GetRewardForRank(1, 10), 1, 10, 20);
    EXPECT_EQ(League().CurrentLeagueIndex(), 2) << "the middle stays";
    EXPECT_EQ(League().LeaguePoints(), 190);

    // The season ends while the player wears its frame: everything starts again and the frame goes back to the
    // player's own.
    PlayerProfile::Instance()->ForceUpdateFrame(6, true);
    Settle([] { return PlayerProfile::Instance()->FrameId == 6; });
    ASSERT_EQ(PlayerProfile::Instance()->FrameId, 6);
    Pass(28 * 86400);
    EXPECT_TRUE(*LeagueManager::PendingSeasonReset);
    EXPECT_EQ(PlayerInGameStatsManager::GetStats()->currentLeagueIndex, 2);
    League().ApplyPendingSeasonReset();
    EXPECT_FALSE(*LeagueManager::PendingSeasonReset);
    EXPECT_EQ(League().LeaguePoints(), 0);
    EXPECT_EQ(League().CurrentLeagueIndex(), 0);
    Settle([] { return PlayerProfile::Instance()->FrameId != 6; });
    EXPECT_EQ(PlayerProfile::Instance()->FrameId, PlayerData::OriginalProfileFrameId.Get());
    EXPECT_FALSE(League().IsLeagueFrame(6) && PlayerProfile::Instance()->FrameId == 6);
    EXPECT_EQ(PlayerInGameStatsManager::GetStats()->currentLeagueIndex, 0);
    EXPECT_EQ(PlayerInGameStatsManager::GetStats()->maxLeagueIndex, 3);
}

TEST_F(LeagueTest, ScoresMadeOfflineAreQueuedAndSentOnce) {
    Win();
    const int schedule = League().LastJoinedScheduleId();
    http::SimulateOutage(true);
    Win();
    Win();
    EXPECT_EQ(League().CurrentTournamentTokenCount(), 6);
    http::SimulateOutage(false);
    Wait(31);
    Drain();
    Wait(31);
    Drain();
    EXPECT_EQ((*Entry(1, schedule))[0], 6);
}

TEST_F(LeagueTest, OverRealHttpAWinJoinsAndScoresMadeWhileTheBackendIsDownCountOnceItIsBack) {
    const std::filesystem::path records = dataDir / "served.db";
    auto served = std::make_unique<BackendProcess>(records);
    // The process keeps the machine's own date, whose hour may fall in the last of a run, when the ladder's cutoff
    // takes no join: that is not what is tried here.
    std::string ladder = Ladder;
    const std::string cutoff = R"("tournamentJoinCutoffSeconds": 3600)";
    ladder.replace(ladder.find(cutoff), cutoff.size(), R"("tournamentJoinCutoffSeconds": 0)");
    Relaunch(served->url, ladder);
    // Its date is also a later season than the first start's: the screen that tells of the new season applies it,
    // and only then may the player join.
    if (*LeagueManager::PendingSeasonReset) League().ApplyPendingSeasonReset();
    Win();
    // The machine's date runs the normal or the All Stars tournament, as its day falls.
    const int tournament = League().LastJoinedTournamentId();
    const int schedule = League().LastJoinedScheduleId();
    ASSERT_NE(tournament, -1);

    served->Stop(SIGKILL);
    Win();
    Win();
    const int counted = League().CurrentTournamentTokenCount();
    EXPECT_EQ(counted, tournament == 1 ? 6 : 1 + 2 + 4);
    served = std::make_unique<BackendProcess>(records);
    SetSocialHosts(served->url);
    Pass(0);
    Pass(0);
    served->Stop();
    Sql::Database store(records);
    const auto entry = EntryIn(store, tournament, schedule);
    ASSERT_TRUE(entry);
    EXPECT_EQ((*entry)[0], counted) << "the queued scores are sent once";
}

TEST_F(LeagueTest, AStoredTournamentThatNoLeagueListsIsClearedAtTheStart) {
    League().SetLastJoinedTournamentId(42);
    League().SetLastJoinedScheduleId(3);
    Relaunch();
    EXPECT_EQ(League().LastJoinedTournamentId(), -1);
}

namespace {

/// The league with its league-points board's manager, as the first scene makes them.
class LeagueBoardTest : public LeagueTest {
protected:
    LeagueBoardTest() { AddBoard(); }

    void AddBoard() {
        Node::Create("league board").Add<LeagueLeaderboardManager>();
        Settle([] { return Board().IsInitialized; });
        Drain();
    }

    static LeagueLeaderboardManager& Board() { return *LeagueLeaderboardManager::Instance(); }

    /// The backend's score of the player on the league's board; nothing when it holds no entry.
    std::optional<int64_t> BoardScore() {
        std::optional<int64_t> score;
        server->WithStore([&](Sql::Database& store) {
            for (const Sql::Row& row :
                 store.Query("SELECT score FROM league_board_scores WHERE leaderboard_id = 1", {}))
                score = Sql::AsInt(row.at(0));
        });
        return score;
    }
};

}  // namespace

TEST_F(LeagueBoardTest, TheBoardsScoreFollowsThePointsByIncrementsAndWaitsOutAPendingSeason) {
    ASSERT_TRUE(Board().IsInitialized);
    EXPECT_EQ(Board().GetSelfBoardPlayer()->score, 0);

    *SocialManager::EnvOverrideForDebugSwitch = true;
    League().Debug_AddLeaguePoints(60);
    Drain();
    EXPECT_EQ(BoardScore(), 60);
    League().Debug_RemoveLeaguePoints(25);
    Drain();
    EXPECT_EQ(BoardScore(), 35) << "a loss of points is posted as a negative increment";

    // Nothing and less than nothing are no gain.
    Board().AddLeaguePointsToLeaderboard(0);
    Board().AddLeaguePointsToLeaderboard(-5);
    Drain();
    EXPECT_EQ(BoardScore(), 35);

    // No score of the old season reaches the new one.
    *LeagueManager::PendingSeasonReset = true;
    League().Debug_AddLeaguePoints(10);
    Board().PushLeaderboardEntry();
    Board().SyncLeaderboardScoreToLeaguePoints();
    Drain();
    EXPECT_EQ(BoardScore(), 35);
    *LeagueManager::PendingSeasonReset = false;
    Board().SyncLeaderboardScoreToLeaguePoints();
    Board().SyncLeaderboardScoreToLeaguePoints();
    Drain();
    EXPECT_EQ(BoardScore(), 45) << "a second sync before the answer finds nothing left to send";

    // The board is served with the player on it.
    std::optional<BoardList> global;
    Board().GetGlobalLeaderboard([&](const BoardList& records) { global = records; }, {});
    Settle([&] { return global.has_value(); });
    ASSERT_TRUE(global);
    EXPECT_FALSE(global->empty());
}

TEST_F(LeagueBoardTest, TheBoardOpensFromTheLevelBeforeTheUnlockAndStaysShutWithoutABoardId) {
    // The league opens at level 20, counted from 1: the saved index 19.
    PlayerData::Level.Set(18);
    EXPECT_FALSE(Board().ShouldShowSystem());
    PlayerData::Level.Set(19);
    EXPECT_TRUE(Board().ShouldShowSystem());

    std::string ladder = Ladder;
    ladder.replace(ladder.find("\"leaderboardId\": 1"), 18, "\"leaderboardId\": -1");
    SocialAppTest::Relaunch(Url);
    Start(ladder);
    Node::Create("league board").Add<LeagueLeaderboardManager>();
    bool updated = false;
    LeagueLeaderboardManager::OnLeaderboardUpdated.Subscribe(AppOwner(), [&](const auto&) { updated = true; });
    Drain();
    EXPECT_FALSE(Board().IsInitialized);
    Board().RefreshLeaderboard();
    std::string error;
    Board().GetGlobalLeaderboard([](const BoardList&) { FAIL() << "served without a board"; },
                                 [&](const std::string& message) { error = message; });
    Drain();
    EXPECT_FALSE(updated);
    EXPECT_EQ(error, "Leaderboard not initialized");
    EXPECT_FALSE(Board().GetSelfBoardPlayer());
}
