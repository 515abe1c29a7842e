// A league result's claim and a tournament's score that vintral-backend takes over real HTTP and whose answer never
// reaches the game, lost on the way, turned into a gateway's fault, or with the game killed for real at that moment:
// the next start pays the claim as its answer would have, once, and the backend holds each score once.

#include <csignal>
#include <ctime>
#include <filesystem>
#include <future>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "engine/store/Sql.h"
#include "support/BackendProcess.h"
#include "support/LosingProxy.h"
#include "support/Program.h"
#include "support/Wire.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// As assets/config/publisher.json has them, for the game signs with the same.
constexpr const char* GameId = "vintral-local";
constexpr const char* Secret = "local-development-only";

constexpr int64_t Day = 86400;
/// The first run of the backend's tournaments, and the first season of the shipped league record, in Unix seconds.
constexpr int64_t FirstRun = 1767571200;
constexpr int64_t Season = 28 * Day;

/// `Faulted`: a gateway on the way answers 502 in place of the backend's answer. `Retried`: lost, and the claim tried
/// again at once while the connection still loses answers, the retry's and those of the boards among them.
enum class Answer { Comes, Lost, Killed, Faulted, Retried };

std::string NameOf(Answer answer) {
    switch (answer) {
        case Answer::Comes: return "answered";
        case Answer::Lost: return "lost";
        case Answer::Killed: return "killed";
        case Answer::Faulted: return "faulted";
        case Answer::Retried: return "retried";
    }
    return {};
}

constexpr const char* BadGateway =
    "HTTP/1.1 502 Bad Gateway\r\nContent-Type: text/html\r\nContent-Length: 11\r\nConnection: close\r\n\r\n"
    "Bad Gateway";

/// The game on a folder of its own, through the proxy or straight to the backend, with a clock at the backend's.
class Game {
public:
    explicit Game(const fs::path& folder) : _folder(folder) {}

    /// Plays the script and gives what it printed last with "print prefs"; its clock starts now, or at `at`.
    Json Play(const std::string& name, const std::string& url, const std::string& lines,
              std::optional<std::time_t> at = std::nullopt) {
        const std::time_t now = at.value_or(std::time(nullptr));
        std::tm utc{};
        gmtime_r(&now, &utc);
        const std::string script = (_folder / (name + ".play")).string();
        Paths::WriteFile(script,
                         fmt::format("landing hold-back except LeagueForcePopupShowStep LeagueLandingAnimStep "
                                     "LeagueTokenCollectWaitStep LeagueForceResultViewShowStep\n"
                                     "config collection_remote_config {{\"isEnabled\": false}}\n"
                                     "config consecutive_win_remote_config {{\"consecutiveWinEnabled\": false}}\n"
                                     "config JSONIdsOfTheNewMechanics {{\"values\": []}}\n"
                                     "backend at {}\nclock {:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z\n{}",
                                     url, utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                                     utc.tm_sec, lines));
        // The shell becomes the game, so that the number it writes is the game's.
        const ProgramRun run =
            RunInShell(fmt::format("echo $$ >'{}' && exec {} --data-dir '{}' '{}'", Pid().string(),
                                   ProgramPath("vintral-playtest"), (_folder / "game").string(), script));
        // -1: killed.
        EXPECT_TRUE(run.status == 0 || run.status == -1) << name << " " << run.status << ": " << run.output;
        last = run;
        // The last line that "print prefs" wrote.
        size_t line = run.output.rfind("\n{");
        line = line != std::string::npos ? line + 1 : run.output.starts_with('{') ? 0 : std::string::npos;
        return Json::TryParse(line == std::string::npos ? "{}" : run.output.substr(line)).value_or(Json());
    }

    /// Kills the game that plays now.
    void Kill() const {
        const std::optional<std::string> pid = Paths::ReadFile(Pid());
        if (pid) ::kill(std::stoi(*pid), SIGKILL);
    }

    ProgramRun last;

private:
    fs::path Pid() const { return _folder / "game.pid"; }
    fs::path _folder;
};

Json LeagueOf(const Json& prefs) {
    const Json* text = prefs.Find("LeaguePlayerDataJson");
    return Json::TryParse(text ? text->AsText() : "{}").value_or(Json());
}

/// The league's record of a player in Linen with 420 points, who has joined the run given, or none.
std::string LeagueRecord(int tournament, int64_t schedule, bool qualified) {
    const int64_t season = (std::time(nullptr) - FirstRun) / Season;
    return fmt::format(
        R"({{"leaguePoints": 420, "currentLeagueIndex": 2, "lastJoinedTournamentId": {}, "lastJoinedScheduleId": {}, )"
        R"("lastProcessedSeasonIndex": {}, "lastResetId": 0, "hasSeenUnlockPopup": true, "hasSeenInfoNormal": true, )"
        R"("hasSeenInfoAllStars": true, "hasCompletedOneLevelToJoinTournament": {}, )"
        R"("hasEverJoinedTournamentThisSeason": true, "currentTournamentTokenCount": 0, "lastSeenCardId": 0, )"
        R"("lastSeenTokenCount": 0, "lastSeenRank": 0, "highestReachedRankThisSeason": 3, "currentMultiplier": 1, )"
        R"("pendingSeasonReset": false, "pendingSeasonNewIndex": -1, "hasEverRegisteredToLeague": true, )"
        R"("hasProcessedSeasonFrames": true, "seasonFrameSnapshot": [{{"frameId": 6, "leagueIndex": 2}}]}})",
        tournament, schedule, season, qualified ? "true" : "false");
}

/// What a claim pays, and whether anything of it is left to do.
struct Claimed {
    int points = 0;
    int league = 0;
    int coins = 0;
    bool inFlight = false;
    int joined = 0;
    int64_t claimedOnTheBackend = 0;

    bool operator==(const Claimed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Claimed& claimed) {
    return out << fmt::format("{} points in league {}, {} coins, a claim in flight {}, run {}, claimed {}",
                              claimed.points, claimed.league, claimed.coins, claimed.inFlight, claimed.joined,
                              claimed.claimedOnTheBackend);
}

Claimed ClaimedOf(const Json& prefs, const fs::path& records) {
    const Json league = LeagueOf(prefs);
    const Json* coins = prefs.Find("CoinCount");
    Sql::Database store(records);
    return {.points = league["leaguePoints"].AsInt().value_or(-1),
            .league = league["currentLeagueIndex"].AsInt().value_or(-1),
            .coins = coins ? coins->AsInt().value_or(-1) : 400,
            .inFlight = league["claimInFlight"].AsBool().value_or(false),
            .joined = league["lastJoinedTournamentId"].AsInt().value_or(-2),
            .claimedOnTheBackend =
                Sql::AsInt(store.QueryValue("SELECT claimed FROM tournament_entries").value_or(nullptr))};
}

/// Gives the backend a player who joined the normal tournament's run that ended last, with 60 points; gives that run.
int64_t JoinTheEndedRun(const BackendProcess& backend, const fs::path& records, const std::string& user) {
    wire::Send(backend.port,
               wire::SignedPost("/proxy/api/v1/player", Json::Object().Set("user_id", user).Dump(), GameId, Secret));
    const int64_t ended = (std::time(nullptr) - FirstRun - Day) / (2 * Day) + 1;
    Sql::Database(records).Execute(
        "INSERT INTO tournament_entries (user_id, tournament_id, schedule_id, segment, score, claimed) "
        "VALUES (?, 1, ?, 2, 60, 0)",
        {user, ended});
    return ended;
}

/// The run of the normal tournament that ended last, joined with 60 points, whose result is claimed on the tournament
/// screen with its answer as given; then twice what the next starts find.
std::vector<Claimed> ClaimTheResult(Answer answer) {
    const fs::path folder = Folders::MakeTemporary();
    const fs::path records = folder / "served.db";
    BackendProcess backend(records);
    const std::string user = "lost-claim-" + NameOf(answer);
    const int64_t ended = JoinTheEndedRun(backend, records, user);
    Game game(folder);
    std::vector<LosingProxy::Loss> losses;
    if (answer != Answer::Comes) {
        losses.push_back({"/tournament/result/claim",
                          [&] {
                              if (answer == Answer::Killed) game.Kill();
                          },
                          answer == Answer::Faulted ? BadGateway : ""});
    }
    constexpr int LostBoards = 6;
    if (answer == Answer::Retried) {
        losses.push_back({"/tournament/result/claim", {}});
        for (int board = 0; board < LostBoards; ++board) losses.push_back({"/tournament/get_board", {}});
    }
    LosingProxy proxy(backend.port, losses);
    const std::string again = answer == Answer::Retried ? "tap button continueButton\nwait 6\n" : "";
    game.Play("claim", proxy.url,
              fmt::format("at-level 60\npref olvend_user_id text {}\npref LeaguePlayerDataJson text {}\nstart\n"
                          "until text \"Finished!\"\nwait 1\ntap button continueButton\nwait 6\n{}print prefs\nquit\n",
                          user, LeagueRecord(1, ended, false), again));
    if (answer == Answer::Retried) {
        EXPECT_GT(proxy.Lost(), 1) << "no board lost: " << game.last.output;
    } else {
        EXPECT_EQ(proxy.Lost(), answer == Answer::Comes ? 0 : 1) << NameOf(answer) << ": " << game.last.output;
    }
    EXPECT_EQ(game.last.status, answer == Answer::Killed ? -1 : 0) << NameOf(answer);
    std::vector<Claimed> found;
    for (int start = 0; start < 2; ++start) {
        const Json prefs = game.Play(fmt::format("start-{}", start), backend.url, "start\nwait 8\nprint prefs\nquit\n");
        found.push_back(ClaimedOf(prefs, records));
    }
    fs::remove_all(folder);
    return found;
}

/// How the settling claim of the next start is answered, once the backend has taken it.
enum class Settling { TimedOut, RateLimited, NoBoard, Killed };

std::string NameOf(Settling settling) {
    switch (settling) {
        case Settling::TimedOut: return "408";
        case Settling::RateLimited: return "429";
        case Settling::NoBoard: return "200 without a board";
        case Settling::Killed: return "killed";
    }
    return {};
}

std::string Reply(int status, std::string_view body) {
    return fmt::format(
        "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
        body.size(), body);
}

/// The claim on the tournament screen whose answer is lost, then the next start's claim of it answered as given, and
/// then what the start after that finds, straight from the backend.
std::pair<Claimed, Claimed> SettleTheClaim(Settling settling) {
    const fs::path folder = Folders::MakeTemporary();
    const fs::path records = folder / "served.db";
    BackendProcess backend(records);
    const std::string user = "settle-" + std::to_string(static_cast<int>(settling));
    const int64_t ended = JoinTheEndedRun(backend, records, user);
    Game game(folder);
    {
        LosingProxy proxy(backend.port, {{"/tournament/result/claim", {}}});
        game.Play("claim", proxy.url,
                  fmt::format("at-level 60\npref olvend_user_id text {}\npref LeaguePlayerDataJson text {}\nstart\n"
                              "until text \"Finished!\"\nwait 1\ntap button continueButton\nwait 6\nquit\n",
                              user, LeagueRecord(1, ended, false)));
        EXPECT_EQ(proxy.Lost(), 1) << game.last.output;
    }
    const std::string answer = settling == Settling::TimedOut
                                   ? Reply(408, R"({"error_code":1301,"msg":"The request took too long to arrive"})")
                               : settling == Settling::RateLimited
                                   ? Reply(429, R"({"error_code":9999,"message":"from a gateway"})")
                               : settling == Settling::NoBoard ? Reply(200, R"({"tournament":{"id":1}})")
                                                               : "";
    Claimed settled;
    {
        LosingProxy proxy(backend.port, {{"/tournament/result/claim",
                                          [&] {
                                              if (settling == Settling::Killed) game.Kill();
                                          },
                                          answer}});
        settled = ClaimedOf(game.Play("settle", proxy.url, "start\nwait 8\nprint prefs\nquit\n"), records);
        EXPECT_EQ(proxy.Lost(), 1) << NameOf(settling) << ": " << game.last.output;
        EXPECT_EQ(game.last.status, settling == Settling::Killed ? -1 : 0) << NameOf(settling);
    }
    const Claimed after = ClaimedOf(game.Play("after", backend.url, "start\nwait 8\nprint prefs\nquit\n"), records);
    fs::remove_all(folder);
    return {settled, after};
}

/// What the game holds of the run when its claim, in flight for more than an hour of the server's clock, meets a
/// gateway's 502: a board stored after the player's last win, when a rival who ended above the player stood below; no
/// board; or no board, with the board asked for answered 502 as well.
enum class Bound { MidRun, NoBoard, NoBoardAnswered };

std::string NameOf(Bound bound) {
    switch (bound) {
        case Bound::MidRun: return "a board stored mid-run";
        case Bound::NoBoard: return "no board stored";
        case Bound::NoBoardAnswered: return "no board stored nor answered";
    }
    return {};
}

/// The run ended with a rival at 100 above the player at 60: rank 2. The start through the gateway, then what the
/// start after it finds, straight from the backend.
std::pair<Claimed, Claimed> ClaimPastItsWait(Bound bound) {
    const fs::path folder = Folders::MakeTemporary();
    const fs::path records = folder / "served.db";
    BackendProcess backend(records);
    const std::string user = "bound-" + std::to_string(static_cast<int>(bound));
    const int64_t ended = JoinTheEndedRun(backend, records, user);
    wire::Send(backend.port,
               wire::SignedPost("/proxy/api/v1/player", Json::Object().Set("user_id", "rival").Dump(), GameId, Secret));
    Sql::Database(records).Execute(
        "INSERT INTO tournament_entries (user_id, tournament_id, schedule_id, segment, score, claimed) "
        "VALUES ('rival', 1, ?, 2, 100, 0)",
        {ended});
    std::string lines = fmt::format("at-level 60\npref olvend_user_id text {}\n", user);
    std::string record = LeagueRecord(1, ended, false);
    record.insert(record.size() - 1,
                  fmt::format(R"(, "claimInFlight": true, "claimTournamentId": 1, "claimScheduleId": {}, )"
                              R"("claimSince": {})",
                              ended, std::time(nullptr) - 3700));
    lines += "pref LeaguePlayerDataJson text " + record + "\n";
    if (bound == Bound::MidRun) {
        const wire::Reply board =
            wire::Send(backend.port, wire::SignedPost("/proxy/api/v1/tournament/get_board",
                                                      Json::Object()
                                                          .Set("user_id", user)
                                                          .Set("tournament_id", 1)
                                                          .Set("schedule_id", static_cast<int64_t>(ended))
                                                          .Dump(),
                                                      GameId, Secret));
        // As the game stored it after the last win: the rival then stood at 40, below the player.
        const std::vector<Json> entries = Json::Parse(board.body)["board_players"].Items();
        Json players = Json::Array();
        for (const bool own : {true, false}) {
            for (Json entry : entries) {
                if ((entry["score"].AsInt() == 60) != own) continue;
                if (entry["score"].AsInt() == 100) entry.Set("score", 40);
                players.Add(entry);
            }
        }
        lines += fmt::format("pref TournamentBoardResponseKey-1-{} text {}\n", ended,
                             Json::Object().Set("board_players", players).Dump());
    }
    Game game(folder);
    Claimed kept;
    {
        // Each claim's try, and with it the board asked for past the wait, in turn.
        std::vector<LosingProxy::Loss> losses;
        for (int claim = 0; claim < 3; ++claim) {
            losses.push_back({"/tournament/result/claim", {}, BadGateway});
            if (bound == Bound::NoBoardAnswered) losses.push_back({"/tournament/get_board", {}, BadGateway});
        }
        LosingProxy proxy(backend.port, losses);
        kept = ClaimedOf(game.Play("bound", proxy.url, lines + "start\nwait 8\nprint prefs\nquit\n"), records);
        EXPECT_GE(proxy.Lost(), 1) << NameOf(bound) << ": " << game.last.output;
    }
    const Claimed after = ClaimedOf(game.Play("after", backend.url, "start\nwait 8\nprint prefs\nquit\n"), records);
    fs::remove_all(folder);
    return {kept, after};
}

/// The tournament's tokens on the device, and its score on the backend.
struct Scored {
    int tokens = 0;
    int64_t backend = -1;
    int queued = 0;

    bool operator==(const Scored&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Scored& scored) {
    return out << fmt::format("{} tokens in the game, {} on the backend, {} scores queued", scored.tokens,
                              scored.backend, scored.queued);
}

/// Three wins, the first of which joins the league's running tournament, with the first score's answer as given; a
/// killed game is killed as its queue's flush is answered. Then what the next start finds.
Scored ScoreThreeWins(Answer answer) {
    const fs::path folder = Folders::MakeTemporary();
    const fs::path records = folder / "served.db";
    BackendProcess backend(records);
    Game game(folder);
    std::vector<LosingProxy::Loss> losses;
    if (answer != Answer::Comes) losses.push_back({"/tournament/score", {}});
    if (answer == Answer::Killed) losses.push_back({"/tournament/scores", [&] { game.Kill(); }});
    LosingProxy proxy(backend.port, losses);
    // Joined at any hour of the day: the shipped cut-off would keep the last hour's wins out.
    Json league = Json::Parse(
        Paths::ReadFile(Folders::Assets() / "config" / "remote" / "league_remote_config.json").value_or("{}"));
    league.Set("tournamentJoinCutoffSeconds", 0);
    const std::string config = "config league_remote_config " + league.Dump() + "\n";
    const std::string win = fmt::format(
        "until menu\ntap button playButton\nuntil board\nsolve {}\nuntil button continueButton\n"
        "tap button continueButton\nwait 3\nmaybe dismiss\n",
        (Folders::Assets() / ".." / "tests" / "scenarios" / "levels" / "win.txt").string());
    game.Play(
        "score", proxy.url,
        config + "level 60 row 0; fabric 0x3\nlevel 61 row 0; fabric 0x3\nlevel 62 row 0; fabric 0x3\n" +
            fmt::format("at-level 60\npref olvend_user_id text lost-score-{}\npref LeaguePlayerDataJson text {}\n",
                        NameOf(answer), LeagueRecord(-1, -1, true)) +
            "start\n" + win + win + win + "until menu\nwait 40\nprint prefs\nquit\n");
    EXPECT_EQ(proxy.Lost(), answer == Answer::Comes  ? 0
                            : answer == Answer::Lost ? 1
                                                     : 2)
        << NameOf(answer) << ": " << game.last.output;
    EXPECT_EQ(game.last.status, answer == Answer::Killed ? -1 : 0) << NameOf(answer);
    const Json prefs = game.Play("start", backend.url, config + "start\nuntil menu\nwait 8\nprint prefs\nquit\n");
    int queued = 0;
    for (const auto& [key, value] : prefs.Members()) {
        if (key.starts_with("OfflineScores_Tournament_")) {
            queued += static_cast<int>(Json::TryParse(value.AsText()).value_or(Json()).Items().size());
        }
    }
    Sql::Database store(records);
    const Scored scored{
        .tokens = LeagueOf(prefs)["currentTournamentTokenCount"].AsInt().value_or(-1),
        .backend =
            Sql::AsInt(store.QueryValue("SELECT COALESCE(SUM(score), -1) FROM tournament_entries").value_or(nullptr)),
        .queued = queued};
    fs::remove_all(folder);
    return scored;
}

/// Two wins of one size, the first of which joins the league's running tournament, and then, with the device's clock
/// turned back to where the first game's began, two more of that size.
Scored ScoreWithTheClockTurnedBack() {
    const fs::path folder = Folders::MakeTemporary();
    const fs::path records = folder / "served.db";
    BackendProcess backend(records);
    Game game(folder);
    Json league = Json::Parse(
        Paths::ReadFile(Folders::Assets() / "config" / "remote" / "league_remote_config.json").value_or("{}"));
    league.Set("tournamentJoinCutoffSeconds", 0);
    const std::string config = "config league_remote_config " + league.Dump() + "\n";
    std::string levels;
    for (int level = 60; level < 64; ++level) levels += fmt::format("level {} row 0; fabric 0x3\n", level);
    const std::string win = fmt::format(
        "until menu\ntap button playButton\nuntil board\nsolve {}\nuntil button continueButton\n"
        "tap button continueButton\nwait 3\nmaybe dismiss\n",
        (Folders::Assets() / ".." / "tests" / "scenarios" / "levels" / "win.txt").string());
    const std::time_t start = std::time(nullptr) - 600;
    game.Play("before", backend.url,
              config + levels +
                  fmt::format("at-level 60\npref olvend_user_id text turned-back\npref LeaguePlayerDataJson text {}\n",
                              LeagueRecord(-1, -1, true)) +
                  "start\n" + win + win + "until menu\nwait 8\nprint prefs\nquit\n",
              start);
    const Json prefs =
        game.Play("after", backend.url,
                  config + levels + "start\n" + win + win + "until menu\nwait 8\nprint prefs\nquit\n", start);
    Sql::Database store(records);
    const Scored scored{
        .tokens = LeagueOf(prefs)["currentTournamentTokenCount"].AsInt().value_or(-1),
        .backend =
            Sql::AsInt(store.QueryValue("SELECT COALESCE(SUM(score), -1) FROM tournament_entries").value_or(nullptr)),
        .queued = 0};
    fs::remove_all(folder);
    return scored;
}

}  // namespace

TEST(LostAnswerTest, AClaimWhoseAnswerIsLostOrWhoseGameIsKilledThenIsPaidOnceAtTheNextStart) {
    std::map<Answer, std::future<std::vector<Claimed>>> runs;
    for (const Answer answer : {Answer::Comes, Answer::Lost, Answer::Killed, Answer::Faulted, Answer::Retried}) {
        runs[answer] = std::async(std::launch::async, ClaimTheResult, answer);
    }
    const std::vector<Claimed> answered = runs[Answer::Comes].get();
    // First of 60 in Linen: its 60 points reach Silk, and its coins are paid.
    const Claimed whole{
        .points = 480, .league = 3, .coins = 850, .inFlight = false, .joined = -1, .claimedOnTheBackend = 1};
    EXPECT_EQ(answered, std::vector<Claimed>(2, whole));
    for (const Answer answer : {Answer::Lost, Answer::Killed, Answer::Faulted, Answer::Retried}) {
        EXPECT_EQ(runs[answer].get(), std::vector<Claimed>(2, whole)) << NameOf(answer);
    }
}

/// The next start's claim answered 408, 429 or 200 without a board, or killed: it says nothing of the claim that the
/// backend took, which stays in flight, and the start after pays it once.
TEST(LostAnswerTest, ASettlingClaimThatTimesOutIsRateLimitedHasNoBoardOrIsKilledIsKeptAndThenPaidOnce) {
    std::map<Settling, std::future<std::pair<Claimed, Claimed>>> runs;
    for (const Settling settling : {Settling::TimedOut, Settling::RateLimited, Settling::NoBoard, Settling::Killed}) {
        runs[settling] = std::async(std::launch::async, SettleTheClaim, settling);
    }
    const Claimed kept{
        .points = 420, .league = 2, .coins = 400, .inFlight = true, .joined = 1, .claimedOnTheBackend = 1};
    const Claimed whole{
        .points = 480, .league = 3, .coins = 850, .inFlight = false, .joined = -1, .claimedOnTheBackend = 1};
    for (auto& [settling, run] : runs) {
        const auto [settled, after] = run.get();
        if (settling != Settling::Killed) {
            EXPECT_EQ(settled, kept) << NameOf(settling);
        }
        EXPECT_EQ(after, whole) << NameOf(settling);
    }
}

/// Past its wait, a claim that a gateway answers 502 is paid the rank that the run ended at, from its board asked for
/// then, whatever board the game stored while it ran; with no board answered either, it stays in flight, and the next
/// start pays it once.
TEST(LostAnswerTest, AClaimPastItsWaitIsPaidTheRankTheRunEndedAtOrWaitsOnAndIsPaidOnce) {
    std::map<Bound, std::future<std::pair<Claimed, Claimed>>> runs;
    for (const Bound bound : {Bound::MidRun, Bound::NoBoard, Bound::NoBoardAnswered}) {
        runs[bound] = std::async(std::launch::async, ClaimPastItsWait, bound);
    }
    // Second in Linen: its 45 points reach Silk, and its 300 coins are paid.
    const Claimed second{
        .points = 465, .league = 3, .coins = 700, .inFlight = false, .joined = -1, .claimedOnTheBackend = 1};
    // The run left, for the league to go on, and nothing of it paid.
    const Claimed waiting{
        .points = 420, .league = 2, .coins = 400, .inFlight = true, .joined = -1, .claimedOnTheBackend = 1};
    for (auto& [bound, run] : runs) {
        const auto [kept, after] = run.get();
        EXPECT_EQ(kept, bound == Bound::NoBoardAnswered ? waiting : second) << NameOf(bound);
        EXPECT_EQ(after, second) << NameOf(bound);
    }
}

TEST(LostAnswerTest, AScoreWhoseAnswerIsLostIsCountedOnceAndSoIsAQueueWhoseFlushIsKilled) {
    std::map<Answer, std::future<Scored>> runs;
    for (const Answer answer : {Answer::Comes, Answer::Lost, Answer::Killed}) {
        runs[answer] = std::async(std::launch::async, ScoreThreeWins, answer);
    }
    const Scored answered = runs[Answer::Comes].get();
    EXPECT_GT(answered.tokens, 0);
    EXPECT_EQ(answered, (Scored{answered.tokens, answered.tokens, 0}));
    EXPECT_EQ(runs[Answer::Lost].get(), answered) << "lost";
    // Killed as the flush was answered, after the wins that had been played by then.
    const Scored killed = runs[Answer::Killed].get();
    EXPECT_GT(killed.tokens, 0);
    EXPECT_EQ(killed, (Scored{killed.tokens, killed.tokens, 0})) << "killed";
}

TEST(LostAnswerTest, AScoreMadeWithTheClockTurnedBackIsCountedEvenAtTheSecondOfAnEarlierOne) {
    const Scored scored = ScoreWithTheClockTurnedBack();
    EXPECT_GT(scored.tokens, 0);
    EXPECT_EQ(scored.backend, scored.tokens) << scored;
}
