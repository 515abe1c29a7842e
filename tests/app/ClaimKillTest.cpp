// The game killed for real at random moments of every feature's claims, purchases and landing steps, with every
// feature on, from saves in which each is under way and from those of the soak: after each kill the next start holds
// each claim either whole, marked and paid, or not at all, and nothing paid twice.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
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

const fs::path Month = Folders::Assets() / ".." / "tests" / "scenarios" / "month";

/// A claim's taps, and what the save holds once it has been marked.
struct Claim {
    std::string lines;
    std::string key;
    std::string text;
    /// The mark is the text's leaving the key, rather than its coming.
    bool leaves = false;

    bool IsMarked(const Json& prefs) const {
        const Json* value = prefs.Find(key);
        const bool holds = value && value->AsText().find(text) != std::string::npos;
        return holds != leaves;
    }
};

/// A feature's claims, one after another, from a save and at a date.
struct Feature {
    std::string name;
    /// Its scripts' and folders' names begin so.
    std::string file;
    /// One of Saves().
    std::string save;
    std::vector<Claim> claims;
    /// When they start, on the clock of the game and its backend.
    std::string day = "2026-03-10";
    int hour = 9;
    int minute = 0;
    /// They reach a vintral-backend of their own over HTTP, as scripts/soak does, rather than the game's own. That
    /// backend runs on the wall clock, and so do they.
    bool http = false;
    /// How many minutes after their start the next start looks at what they paid: soon enough for a good that lasts a
    /// while, as the sky race's start good of five minutes' free scissors, to be seen before it runs out.
    int lookAfter = 10;
    /// Over HTTP, the answer of the first request of this path is lost once the backend has taken it, as on a network
    /// that drops it; then the game plays on, or is killed at that moment. Its kills all come in the game's time.
    std::string lose;
    bool killAtLoss = false;
    /// What the game is answered with in place of that lost answer, as a gateway's or a time-out's; nothing when empty.
    std::string loseWith;
    /// How many seconds the next start runs before it is looked at: long enough for what it does at once with the
    /// backend, as a claim or a queue sent again, to have been answered, or for a run that it clears to be cleared.
    int lookWait = 1;
};

/// A save that the claims start from: another one's, or a new one, with a script played on it.
struct Save {
    std::string name;
    std::string from;
    std::string play;
    bool http = false;
    /// Over HTTP, a player of this user id on the backend, who has joined the last run of the normal tournament that
    /// has ended, with 60 points.
    std::string endedRunOf;
    /// And whose claim of it the backend has taken.
    bool claimTaken = false;
};

constexpr int64_t Day = 86400;
/// The backend's first run of its tournaments, and the first season of the shipped league record, in Unix seconds.
constexpr int64_t FirstRun = 1767571200;

int64_t LastEndedNormalRun() {
    return (std::time(nullptr) - FirstRun - Day) / (2 * Day) + 1;
}

/// Gives the backend a player who has joined that run.
void JoinEndedRun(const BackendProcess& backend, const fs::path& records, const std::string& userId, bool claimed) {
    wire::Send(backend.port, wire::SignedPost("/proxy/api/v1/player", Json::Object().Set("user_id", userId).Dump(),
                                              "vintral-local", "local-development-only"));
    Sql::Database(records).Execute(
        "INSERT INTO tournament_entries (user_id, tournament_id, schedule_id, segment, score, claimed) "
        "VALUES (?, 1, ?, 2, 60, ?)",
        {userId, LastEndedNormalRun(), int64_t{claimed ? 1 : 0}});
}

/// A save's records on its backend, beside the game's.
fs::path Records(const fs::path& save) {
    return save / "backend.db";
}

/// Now, to the minute, as the backend's clock has it.
std::pair<std::string, int> Today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {fmt::format("{:04}-{:02}-{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday), utc.tm_hour};
}

std::string Include(std::string_view file) {
    return fmt::format("include {}\n", (Month / file).string());
}

const std::string Menu = "start\nwait 3\ndismiss\nuntil menu\n";

/// The landing opens no pack before the league's result, whose claim is the one at stake.
const std::string NoPack = "config collection_remote_config {\"isEnabled\": false}\n";

const std::string ThreeWins = Include("level.inc") + Include("level.inc") + Include("level.inc");

std::vector<Save> Saves() {
    const std::string midWay = Paths::ReadFile(Month / "mid-way.play").value_or("");
    const std::string tuesday = midWay.substr(0, midWay.find("\nstart\n") + 1);
    // The token race's stage, with the player far ahead of both bots.
    std::string tokens = tuesday.substr(tuesday.find("pref VidEdudPlayerDataJson "));
    tokens = tokens.substr(0, tokens.find('\n') + 1);
    for (const auto& [was, is] : {std::pair{"\"currentStageTokenCount\": 3", "\"currentStageTokenCount\": 100"},
                                  std::pair{"\"currentTokens\": 3,", "\"currentTokens\": 100,"}}) {
        tokens.replace(tokens.find(was), std::string_view(was).size(), is);
    }
    // The first showings that would stand between a start and its claims, seen, as in the save of mid-way.
    const size_t seen = midWay.find("pref HasSeenProfileTutorial");
    const auto soak = [&](const std::string& day, int hour) {
        return fmt::format("store cancel\nclock {}T{:02}:00:00Z\ninstalled 5\n", day, hour) +
               midWay.substr(seen, midWay.find("collection owns") - seen);
    };
    const auto [today, hour] = Today();
    const auto ended = [&](const std::string& claim) {
        return "at-level 200\n" + soak(today, hour) + "pref olvend_user_id text claim-kills\n" +
               fmt::format(
                   R"(pref LeaguePlayerDataJson text {{"leaguePoints": 420, "currentLeagueIndex": 2, )"
                   R"("lastJoinedTournamentId": 1, "lastJoinedScheduleId": {}, "lastProcessedSeasonIndex": {}, )"
                   R"("lastResetId": 0, "hasSeenUnlockPopup": true, "hasSeenInfoNormal": true, )"
                   R"("hasSeenInfoAllStars": true, "hasEverJoinedTournamentThisSeason": true, )"
                   R"("highestReachedRankThisSeason": 3, "currentMultiplier": 1, "pendingSeasonNewIndex": -1, )"
                   R"("hasEverRegisteredToLeague": true, "hasProcessedSeasonFrames": true, {})"
                   R"("seasonFrameSnapshot": [{{"frameId": 6, "leagueIndex": 2}}]}})"
                   "\n",
                   LastEndedNormalRun(), (std::time(nullptr) - FirstRun) / (28 * Day), claim);
    };
    return {
        {"tuesday", "", tuesday},
        // The next morning's, after three wins on Tuesday: the quest's chest and the rope race's stage wait.
        {"wednesday", "tuesday", "store cancel\nclock 2026-03-10T09:00:00Z\n" + Menu + ThreeWins + "quit\n"},
        {"token-won", "tuesday", tokens},
        // The next pack draws the last card of the first album.
        {"album", "wednesday", "collection {\"pool\": [{\"cardId\": \"0109\", \"count\": 9, \"isNew\": false}]}\n"},
        // Where the soak starts too, with the first showings seen; the quest's mask is met once at 200.
        {"at-110", "", "at-level 110\n" + soak("2026-03-10", 9)},
        {"at-200", "", "at-level 200\n" + soak("2026-03-10", 9) + "start\n" + Include("quest-mask.inc") + "quit\n"},
        // Today, over HTTP: the first win of the day has joined the league's tournament and sent it its score, and
        // its pack has been opened on the way back to the board.
        {"http-200", "",
         "at-level 200\n" + soak(today, hour) + "start\n" + Include("quest-mask.inc") + "until board\n" +
             Include("level.inc") + "quit\nstart\nuntil board\nquit\n",
         true},
        // Today, over HTTP: in Linen with 420 points, the player joined the normal tournament's run that ended last,
        // and the backend holds its 60 points, which head the board.
        {.name = "http-ended", .play = ended(""), .http = true, .endedRunOf = "claim-kills"},
        // The same, with the result's claim in flight: the backend took it, and its answer was lost.
        {.name = "http-in-flight",
         .play = ended(fmt::format(R"("claimInFlight": true, "claimTournamentId": 1, "claimScheduleId": {}, )",
                                   LastEndedNormalRun())),
         .http = true,
         .endedRunOf = "claim-kills",
         .claimTaken = true},
        // The same, with the claim in flight for over an hour of the server's clock: its wait is over.
        {.name = "http-in-flight-waited",
         .play = ended(
             fmt::format(R"("claimInFlight": true, "claimTournamentId": 1, "claimScheduleId": {}, "claimSince": {}, )",
                         LastEndedNormalRun(), std::time(nullptr) - 3700)),
         .http = true,
         .endedRunOf = "claim-kills",
         .claimTaken = true},
    };
}

/// `then` follows the pack.
std::vector<Claim> Landing(const std::string& then = "") {
    return {{"start\nuntil button grid/box4\ntap button grid/box4\nwait 3\n", "DailyBonusPlayerDataJson",
             "639087300000660000", true},
            {"dismiss\n" + then, "CollectionPlayerDataJson", "\"packInventory\":[]"},
            {Include("league-result.inc"), "LeaguePlayerDataJson", "\"lastJoinedTournamentId\":-1"}};
}

/// The start pays the quest's card that the third win completed, and the menu's landing opens the level's pack.
std::vector<Claim> QuestChest() {
    return {{"start\nwait 3\n", "ButtonQuestPlayerDataJson", "\"pendingRewards\":[]"},
            {"dismiss\nuntil menu\n", "CollectionPlayerDataJson", "\"packInventory\":[]"}};
}

std::vector<Claim> RopeRaceCollect() {
    std::vector<Claim> claims = QuestChest();
    claims.push_back({Include("rope-race-collect.inc"), "KnittingRacePlayerDataJson", "\"highestCompletedStageId\":0"});
    return claims;
}

/// A whole HTTP answer.
std::string Answer(int status, std::string_view body) {
    return fmt::format(
        "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
        body.size(), body);
}

std::vector<Feature> Features() {
    const auto settling = [](const std::string& answer, const std::string& with) {
        return Feature{
            .name = "the league's claim in flight, settled at the start and answered " + answer,
            .file = "settle-" + answer,
            .save = "http-in-flight",
            .claims = {{NoPack + "start\nwait 8\n", "LeaguePlayerDataJson", "\"lastJoinedTournamentId\":-1"}},
            .day = Today().first,
            .hour = Today().second,
            .http = true,
            .lose = "/tournament/result/claim",
            .loseWith = with,
            .lookWait = 10};
    };
    return {
        {"the pass",
         "pass",
         "tuesday",
         {{Menu + "tap button battlePassButton\nwait 2\nuntil button claimButton\ntap button claimButton\nwait 2\n"
                  "dismiss\nuntil menu\n",
           "BattlePassSaves", "sp_t5_free"}}},
        {"an offer bought",
         "offer",
         "tuesday",
         {{Menu + "store succeed\ntap button progressOfferButton\nuntil button buyButton\nwait 1\n"
                  "tap button buyButton\nwait 3\nstore cancel\ndismiss\nuntil menu\n",
           "ProgressOfferPlayerDataJson", "\"purchased\":true"}}},
        // Through Play's landing to a win, which pays coins, the quest's tokens and the pass's XP.
        {"a level", "level", "tuesday", {{"start\nuntil board\n" + Include("level.inc"), "LevelNumber", "250"}}},
        // The day's win, and the calendar's chest of five days.
        {"the daily puzzle",
         "daily",
         "tuesday",
         {{"start\nwait 6\ndismiss\nuntil menu\nwait 3\ndismiss\nuntil button dailyPuzzleButton\n"
           "tap button dailyPuzzleButton\nwait 1\ntap button calendar/panel/playButton\nuntil daily\ndaily win\n",
           "DailyPuzzlePlayerDataJson", "\"2026-03-10\"],\"ClaimedChests\""},
          {"until button nextButton\ntap button nextButton\nuntil scene 2\nwait 3\ndismiss\n",
           "DailyPuzzlePlayerDataJson", "\"ClaimedChests\":[\"2026-03_0\"]"}}},
        {.name = "a race's start",
         .file = "race",
         .save = "tuesday",
         .claims = {{Menu + Include("sky-race-join.inc"), "SkyRacePlayerDataJson", "\"runActive\":true"}},
         .lookAfter = 1},
        // The next morning's landing: the daily bonus, the level's pack, and the league's result.
        {"the landing", "landing", "wednesday", Landing(), "2026-03-11"},
        // The same, where the pack completes an album, which pays its reward.
        {"an album completed", "album", "album", Landing("expect event album_completed\n"), "2026-03-11"},
        {"the button quest's chest", "quest", "wednesday", QuestChest(), "2026-03-10", 10},
        {"the rope race's Collect", "rope", "wednesday", RopeRaceCollect(), "2026-03-10", 10},
        // The stage's four hours are over, and the landing pays the player's win.
        {"the token race's end",
         "token",
         "token-won",
         {{Menu + "expect event vid_edud_stage_completed user_won=1\n", "VidEdudPlayerDataJson",
           "\"highestCompletedStageId\":0"}},
         "2026-03-10",
         12},
        // The premium track bought on the pass's screen, and two of its tiers claimed there.
        {"a premium pass",
         "premium",
         "tuesday",
         {{Menu + "store succeed\ntap button battlePassButton\nuntil button activateButton\ntap button activateButton\n"
                  "until button buyButton\ntap button buyButton\nuntil event battle_pass_golden_ticket_activated\n"
                  "store cancel\n",
           "BattlePassSaves", "\"IsPremium\":true"},
          {"until button tier4/premium/claimButton\ntap button tier4/premium/claimButton\nwait 1\n", "BattlePassSaves",
           "sp_t4_prem\""},
          {"tap button tier5/premium/claimButton\nwait 1\n", "BattlePassSaves", "sp_t5_prem\""},
          // Its pack is opened back on the menu.
          {"tap button header/exitButton\nwait 2\ndismiss\nuntil menu\n", "CollectionPlayerDataJson",
           "\"packHistory\":[{"}}},
        // The collection unlocks at 110 with its first pack, which is opened before the level.
        {"the first pack and a level at 110",
         "level-110",
         "at-110",
         {{"start\nuntil scene 2\nwait 3\n", "CollectionPlayerDataJson", "\"hasSeenUnlockFlow\":true"},
          {"until board\n", "CollectionPlayerDataJson", "\"packHistory\":[{"},
          {Include("level.inc"), "LevelNumber", "110"}}},
        {"a level at 200",
         "level-200",
         "at-200",
         {{"start\nuntil board\n" + Include("level.inc"), "LevelNumber", "200"}}},
        // The win's tokens go to the tournament on the backend, which has them once however the game is killed.
        {.name = "a tournament's score over HTTP",
         .file = "score",
         .save = "http-200",
         .claims = {{"start\nuntil board\n" + Include("level.inc"), "LevelNumber", "201"}},
         .day = Today().first,
         .hour = Today().second,
         .minute = 20,
         .http = true},
        // The same with the score's answer lost after the backend took it, and then with the game killed there: the
        // queued score is sent again and counted once, and the killed game's is not sent again.
        {.name = "a tournament's score over HTTP, its answer lost",
         .file = "score-lost",
         .save = "http-200",
         .claims = {{"start\nuntil board\n" + Include("level.inc"), "LevelNumber", "201"}},
         .day = Today().first,
         .hour = Today().second,
         .minute = 20,
         .http = true,
         .lose = "/tournament/score",
         .lookWait = 10},
        {.name = "a tournament's score over HTTP, killed at its answer",
         .file = "score-killed",
         .save = "http-200",
         .claims = {{"start\nuntil board\n" + Include("level.inc"), "LevelNumber", "201"}},
         .day = Today().first,
         .hour = Today().second,
         .minute = 20,
         .http = true,
         .lose = "/tournament/score",
         .killAtLoss = true,
         .lookWait = 10},
        // The league's result claimed over HTTP, with its answer lost after the backend took the claim, and then with
        // the game killed there: the next start claims again and pays the points, the move to Silk and the goods once.
        {.name = "the league's result over HTTP, its answer lost",
         .file = "result-lost",
         .save = "http-ended",
         .claims = {{NoPack + "start\n" + Include("league-result.inc"), "LeaguePlayerDataJson",
                     "\"lastJoinedTournamentId\":-1"}},
         .day = Today().first,
         .hour = Today().second,
         .http = true,
         .lose = "/tournament/result/claim",
         .lookWait = 10},
        {.name = "the league's result over HTTP, killed at its answer",
         .file = "result-killed",
         .save = "http-ended",
         .claims = {{NoPack + "start\n" + Include("league-result.inc"), "LeaguePlayerDataJson",
                     "\"lastJoinedTournamentId\":-1"}},
         .day = Today().first,
         .hour = Today().second,
         .http = true,
         .lose = "/tournament/result/claim",
         .killAtLoss = true,
         .lookWait = 10},
        // The next start settles that claim in flight, and its answer says nothing of the claim that the backend took:
        // the backend's own time-out, a gateway's rate limit, or a reply without a board. The claim stays in flight
        // whenever the game is killed, and the start after pays it once.
        settling("408", Answer(408, R"({"error_code":1301,"msg":"The request took too long to arrive"})")),
        settling("429", Answer(429, R"({"error_code":9999,"message":"from a gateway"})")),
        settling("noboard", Answer(200, R"({"tournament":{"id":1}})")),
        // Past its wait, a gateway's 502 to the claim: the run's board as it ended, asked for then, pays it.
        [&] {
            Feature waited = settling("502-waited", Answer(502, R"({"error_code":9999,"message":"from a gateway"})"));
            waited.name = "the league's claim in flight past its wait, answered 502 and paid from the board asked for";
            waited.save = "http-in-flight-waited";
            return waited;
        }(),
    };
}

std::string Clock(const Feature& feature, int minutes = 0) {
    return fmt::format("store cancel\nclock {}T{:02}:{:02}:00Z\n", feature.day, feature.hour, feature.minute + minutes);
}

int Int(const Json& prefs, std::string_view key, int fallback) {
    const Json* value = prefs.Find(key);
    return value ? value->AsInt().value_or(-1) : fallback;
}

/// Everything that a claim may pay, as the save holds it, and as the backend's records do.
std::map<std::string, std::string> Goods(const Json& prefs, const std::optional<fs::path>& records) {
    std::map<std::string, std::string> goods;
    // A win's coins are counted up by the main menu.
    goods["coins"] = std::to_string(Int(prefs, "CoinCount", 400) + Int(prefs, "EarningCoinValue", 0));
    // A booster that has never been used has its first three.
    for (const char* key : {"Booster_0_Uses", "Booster_1_Uses", "Booster_2_Uses"}) {
        goods[key] = std::to_string(Int(prefs, key, 3));
    }
    for (const char* key : {"activeUnlimited", "ActiveSecondsPassedPerLife", "DoubleRewardDurationSeconds",
                            "DoubleRewardStartUtcTicks_highBits", "DoubleRewardStartUtcTicks_lowBits",
                            "FreeBoosterPlayerDataJson", "IsBattlepassPremiumActive", "noAdsState"}) {
        const Json* value = prefs.Find(key);
        goods[key] = value ? value->Dump() : "-";
    }
    const Json* collection = prefs.Find("CollectionPlayerDataJson");
    const Json cards = Json::Parse(collection ? collection->AsText() : "{}");
    const auto count = [&](std::string_view list) {
        int sum = 0;
        for (const Json& item : cards[list].Items()) sum += item["count"].AsInt().value_or(0);
        return std::to_string(sum);
    };
    goods["cards"] = count("ownedCards");
    goods["packs"] = count("packInventory");
    goods["stars"] = cards["starCount"].Dump();
    const Json* leagueText = prefs.Find("LeaguePlayerDataJson");
    const Json league = Json::Parse(leagueText ? leagueText->AsText() : "{}");
    goods["league points"] = league["leaguePoints"].Dump();
    goods["tournament tokens"] = league["currentTournamentTokenCount"].Dump();
    if (records) {
        Sql::Database backend(*records);
        goods["tournament score on the backend"] = std::to_string(
            Sql::AsInt(backend.QueryValue("SELECT COALESCE(SUM(score), 0) FROM tournament_entries").value_or(nullptr)));
    }
    const Json* ledger = prefs.Find("appstore_ledger");
    const Json store = Json::Parse(ledger ? ledger->AsText() : R"({"transactionCount": 0})");
    goods["receipts finished"] = store["transactionCount"].Dump();
    goods["receipts open"] = std::to_string(store["unfinished"].Items().size());
    return goods;
}

std::string Difference(const std::map<std::string, std::string>& was, const std::map<std::string, std::string>& is) {
    std::string text;
    for (const auto& [key, value] : was) {
        if (is.at(key) != value) text += fmt::format(" {} {} rather than {};", key, is.at(key), value);
    }
    return text;
}

/// Runs that were killed, and runs that ended before their kill.
struct Tally {
    std::atomic<int> kills = 0;
    std::atomic<int> ended = 0;
};

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Kills {
public:
    explicit Kills(std::string_view options) : _options(options), _folder(Folders::MakeTemporary()) {
        for (const Save& save : Saves()) {
            if (!save.from.empty()) fs::copy(_folder / save.from, _folder / save.name, fs::copy_options::recursive);
            fs::create_directories(_folder / save.name);
            Write(save.name + ".play", save.play);
            const std::optional<BackendProcess> backend = Serve(save.http, save.name);
            if (backend && !save.endedRunOf.empty()) {
                JoinEndedRun(*backend, Records(_folder / save.name), save.endedRunOf, save.claimTaken);
            }
            const ProgramRun run = Run(save.name + ".play", save.name, "", backend);
            EXPECT_EQ(run.status, 0) << save.name << ": " << run.output;
        }
        for (const Feature& feature : Features()) {
            std::string play = Clock(feature);
            for (const Claim& claim : feature.claims) {
                play += claim.lines;
                Write(fmt::format("{}-{}.play", feature.file, &claim - feature.claims.data()), play + "quit\n");
            }
            _measured[feature.name].play = play + "quit\n";
            // What the next start finds, a little later that morning.
            Write(feature.file + "-look.play",
                  Clock(feature, feature.lookAfter) +
                      fmt::format("start\nuntil scene 2\nwait {}\nprint prefs\nquit\n", feature.lookWait));
        }
    }

    ~Kills() { fs::remove_all(_folder); }

    /// The goods after each number of claims, how long all of them take, and when each is marked.
    void Measure(const Feature& feature, Tally& tally) {
        Measured& measured = _measured.at(feature.name);
        {
            const std::string folder = Fresh(feature, "none");
            const std::optional<BackendProcess> backend = Serve(feature.http, folder);
            measured.goods.push_back(Goods(Look(feature, folder, backend), Served(backend, folder)));
        }
        for (size_t done = 1; done <= feature.claims.size(); ++done) {
            const std::string folder = Fresh(feature, "whole");
            const std::optional<BackendProcess> backend = Serve(feature.http, folder);
            const double start = Seconds();
            const ProgramRun run = Run(fmt::format("{}-{}.play", feature.file, done - 1), folder, "", backend);
            EXPECT_EQ(run.status, 0) << feature.name << ": " << run.output;
            measured.seconds = Seconds() - start;
            const Json prefs = Look(feature, folder, backend);
            for (size_t claim = 0; claim < feature.claims.size(); ++claim) {
                EXPECT_EQ(feature.claims[claim].IsMarked(prefs), claim < done)
                    << feature.name << ": claim " << claim << " after " << done;
            }
            measured.goods.push_back(Goods(prefs, Served(backend, folder)));
        }
        // How much of the game's time the claims take, to within a twentieth: a kill after longer ends nothing.
        const auto ends = [&](double seconds) {
            const std::string probe = fmt::format("{}-probe.play", feature.file);
            Write(probe, fmt::format("kill-after {:.3f}\n{}", seconds, measured.play));
            const std::string folder = Fresh(feature, "probe");
            const std::optional<BackendProcess> backend = Serve(feature.http, folder);
            return Run(probe, folder, "", backend).status == 0;
        };
        double longest = 4;
        while (!ends(longest) && longest < 1000) longest *= 2;
        for (double shortest = longest / 2; longest - shortest > longest / 20;) {
            const double middle = (shortest + longest) / 2;
            (ends(middle) ? longest : shortest) = middle;
        }
        measured.gameSeconds = longest;
        // When each claim is marked, to a tenth of a second: the kills of the search come just before and just
        // after it, where a claim that pays and marks in steps apart is caught between them.
        for (size_t claim = 0; claim < feature.claims.size(); ++claim) {
            double before = 0;
            double after = measured.gameSeconds;
            while (after - before > 0.1) {
                const double middle = (before + after) / 2;
                (KillAt(feature, fmt::format("{}-{}", claim, middle), middle, true, tally) > claim ? after : before) =
                    middle;
            }
            measured.marks.push_back(after);
        }
    }

    /// Kills the claims at a random moment, and looks at what the next start finds.
    void KillAndLook(const Feature& feature, int round, Tally& tally) {
        const Measured& measured = _measured.at(feature.name);
        RandomGenerator random(round * 31 + static_cast<int>(feature.name.size()));
        // A third of the kills come at a random step within three seconds of a claim's mark, a third at a random
        // step of the whole, and the rest at a random moment of the wall clock, inside a step too.
        double seconds = random.Range(0.05f, 0.95f * static_cast<float>(measured.seconds));
        if (round % 3 == 0) {
            const double mark = measured.marks[round / 3 % measured.marks.size()];
            seconds = std::max(0.05, mark + random.Range(-3.0f, 3.0f));
        } else if (round % 3 == 1) {
            seconds = random.Range(0.05f, static_cast<float>(measured.gameSeconds));
        }
        KillAt(feature, fmt::format("round-{}", round), seconds, round % 3 != 2 || !feature.lose.empty(), tally);
    }

private:
    /// Plays the claims until they are killed that many seconds after their start, of the game's time or the wall
    /// clock's, and checks what the next start finds: the claims marked come first, and the goods are what the whole
    /// of those claims paid. Says how many are marked.
    size_t KillAt(const Feature& feature, const std::string& name, double seconds, bool inGameTime, Tally& tally) {
        const Measured& measured = _measured.at(feature.name);
        const std::string folder = Fresh(feature, name);
        const std::string script = folder + ".play";
        Write(script, inGameTime ? fmt::format("kill-after {:.3f}\n{}", seconds, measured.play) : measured.play);
        // The backend lives on through the kill, and answers the next start as it answered the last.
        std::optional<BackendProcess> backend = Serve(feature.http, folder);
        std::optional<LosingProxy> relay;
        if (backend && !feature.lose.empty()) {
            relay.emplace(backend->port, std::vector<LosingProxy::Loss>{{feature.lose,
                                                                         [this, &feature, &folder] {
                                                                             if (feature.killAtLoss) KillGame(folder);
                                                                         },
                                                                         feature.loseWith}});
        }
        const ProgramRun run = Run(script, folder, inGameTime ? "" : fmt::format("timeout -s KILL {:.3f} ", seconds),
                                   backend, relay ? std::optional(relay->url) : std::nullopt);
        relay.reset();
        // A game killed at a lost answer ends by the signal itself, with no shell left to tell 137.
        EXPECT_TRUE(run.status == 137 || run.status == 0 || run.status == -1) << feature.name << ": " << run.output;
        ++(run.status == 137 || run.status == -1 ? tally.kills : tally.ended);
        const std::string when =
            fmt::format("{}, killed after {:.2f} s{}", feature.name, seconds, inGameTime ? " of the game's time" : "");
        const Json prefs = Look(feature, folder, backend);
        size_t marked = 0;
        while (marked < feature.claims.size() && feature.claims[marked].IsMarked(prefs)) ++marked;
        for (size_t claim = marked; claim < feature.claims.size(); ++claim) {
            EXPECT_FALSE(feature.claims[claim].IsMarked(prefs)) << when << ": claim " << claim << " before " << marked;
        }
        const std::map<std::string, std::string> goods = Goods(prefs, Served(backend, folder));
        EXPECT_EQ(goods, measured.goods[marked])
            << when << " with " << marked << " claims marked:" << Difference(measured.goods[marked], goods);
        backend.reset();
        fs::remove_all(_folder / folder);
        fs::remove(_folder / script);
        fs::remove(_folder / (folder + "-served.play"));
        fs::remove(_folder / (folder + ".pid"));
        return marked;
    }

    struct Measured {
        std::string play;
        std::vector<std::map<std::string, std::string>> goods;
        double seconds = 0;
        double gameSeconds = 0;
        std::vector<double> marks;
    };

    void Write(const std::string& name, const std::string& text) { Paths::WriteFile(_folder / name, text); }

    std::string Fresh(const Feature& feature, const std::string& name) {
        const std::string folder = feature.file + "-" + name;
        fs::remove_all(_folder / folder);
        fs::copy(_folder / feature.save, _folder / folder, fs::copy_options::recursive);
        return folder;
    }

    Json Look(const Feature& feature, const std::string& folder, const std::optional<BackendProcess>& backend) {
        const ProgramRun run = Run(feature.file + "-look.play", folder, "", backend);
        EXPECT_EQ(run.status, 0) << feature.name << ": " << run.output;
        const size_t line = run.output.find('{');
        return Json::Parse(line == std::string::npos ? "{}" : run.output.substr(line));
    }

    /// A backend of the save's own, for a feature that talks over HTTP.
    std::optional<BackendProcess> Serve(bool http, const std::string& folder) {
        if (!http) return std::nullopt;
        return std::optional<BackendProcess>(std::in_place, Records(_folder / folder));
    }

    std::optional<fs::path> Served(const std::optional<BackendProcess>& backend, const std::string& folder) {
        return backend ? std::optional(Records(_folder / folder)) : std::nullopt;
    }

    /// With a backend, the script reaches it over HTTP, or through the relay at `url`.
    ProgramRun Run(const std::string& script, const std::string& data, std::string_view before,
                   const std::optional<BackendProcess>& backend, const std::optional<std::string>& url = {}) {
        std::string played = script;
        if (backend) {
            played = data + "-served.play";
            Write(played, fmt::format("backend at {}\n{}", url.value_or(backend->url),
                                      Paths::ReadFile(_folder / script).value_or("")));
        }
        // The shell becomes the game, so that the number it writes is the game's.
        return RunInShell(fmt::format("cd '{}' && echo $$ >'{}.pid' && exec {}{} {} --data-dir '{}' '{}'",
                                      _folder.string(), data, before, ProgramPath("vintral-playtest"), _options, data,
                                      played));
    }

    /// Kills the game that plays on that folder now.
    void KillGame(const std::string& data) const {
        if (const std::optional<std::string> pid = Paths::ReadFile(_folder / (data + ".pid"))) {
            ::kill(std::stoi(*pid), SIGKILL);
        }
    }

    std::string _options;
    fs::path _folder;
    std::map<std::string, Measured> _measured;
};

/// Four games at once: the claims of each feature are measured whole, then killed `rounds` times each.
void KillEveryFeature(std::string_view options, int rounds) {
    Kills kills(options);
    // CLAIM_KILL_ONLY keeps the features whose files begin so, as "result" does the league's results over HTTP.
    std::vector<Feature> features = Features();
    if (const char* only = std::getenv("CLAIM_KILL_ONLY")) {
        std::erase_if(features, [only](const Feature& feature) { return !feature.file.starts_with(only); });
    }
    const auto inParallel = [&](size_t jobs, const std::function<void(size_t)>& job) {
        std::atomic<size_t> next = 0;
        std::vector<std::thread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] {
                for (size_t index = next++; index < jobs; index = next++) job(index);
            });
        }
        for (std::thread& thread : threads) thread.join();
    };
    std::vector<Tally> tallies(features.size());
    inParallel(features.size(), [&](size_t index) { kills.Measure(features[index], tallies[index]); });
    inParallel(features.size() * rounds, [&](size_t index) {
        kills.KillAndLook(features[index % features.size()], static_cast<int>(index / features.size()),
                          tallies[index % features.size()]);
    });
    int total = 0;
    for (size_t feature = 0; feature < features.size(); ++feature) {
        fmt::print("{}: {} kills, {} ended first\n", features[feature].name, tallies[feature].kills,
                   tallies[feature].ended);
        total += tallies[feature].kills;
    }
    fmt::print("{} kills at every feature's claims\n", total);
    if (!std::getenv("CLAIM_KILL_ONLY")) {
        EXPECT_GT(total, 100);
    }
}

int Rounds(int fallback) {
    const char* rounds = std::getenv("CLAIM_KILL_ROUNDS");
    return rounds ? std::atoi(rounds) : fallback;
}

}  // namespace

TEST(KillTest, AtEveryFeaturesClaims) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "its hundred games take minutes under the sanitizers; the optimised build plays them";
#endif
    KillEveryFeature("", Rounds(4));
}

/// scripts/test-window plays it on a virtual display.
TEST(KillTest, AtEveryFeaturesClaimsInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "it needs a display";
    KillEveryFeature("--window", Rounds(4));
}
