/*
 * Drives the game's tournament client end to end, from joining a run and scoring in it to the
 * offline queue, the boards and the claim of a result. The first fixture answers requests from a
 * table of scripted replies and records what was asked, so its tests check both what the client
 * keeps and what it sends. The later tests use a real backend, embedded or over HTTP, and move
 * pinned clocks or stop the server. Callbacks arrive while Settle, Step or Wait run, so a test
 * starts an action, settles until its result shows, and then checks. The manager, the data store
 * and the clocks are shared through static access, which makes the order of steps inside a test
 * matter.
 */
#include <atomic>
#include <csignal>
#include <limits>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/store/Store.h"
#include "game/social/Social.h"
#include "game/social/tournament/TournamentDataStore.h"
#include "game/social/tournament/TournamentManager.h"
#include "support/BackendProcess.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;

namespace {

// The invalid top-level domain is reserved and does not resolve, so a request that missed the
// embedded handler could not reach a real host.
constexpr const char* Scripted = "https://tournaments.invalid";

/// The backend's side played by a script: a reply a path, and every request that came, by path.
class TournamentTest : public SocialAppTest {
protected:
    TournamentTest() {
        Init();
        http::Embed(Scripted, [this](const http::Request& request) {
            // The searched prefix is 24 characters long, so what is left is the path that keys
            // both maps: a url ending in "/tournament/all" gives "/all".
            const std::string path = request.url.substr(request.url.find("/proxy/api/v1/tournament") + 24);
            // A body that is missing or does not parse is recorded as a null Json, so the number
            // of entries is still the number of requests on that path.
            asked[path].push_back(Json::TryParse(request.body).value_or(Json()));
            const auto reply = replies.find(path);
            // A path without a script gets a 404 with an error body, so a test has to script just
            // the paths whose answers it cares about.
            return reply == replies.end() ? http::Response{404, R"({"error_code":1200,"msg":"none"})"} : reply->second;
        });
        SetSocialHosts(Scripted);
    }

    // One run as an entry of the backend's list. The doubled braces are fmt's escape for a literal
    // brace. In these tests state 0 is a run still to begin, 1 a running one and 2 a completed
    // one.
    static std::string Run(int id, int schedule, int state, int64_t start, int64_t end) {
        return fmt::format(R"({{"id":{},"schedule_id":{},"start_date":{},"end_date":{},"state":{}}})", id, schedule,
                           start, end, state);
    }

    // Scripts one consistent view of the backend for the next poll. Each argument is the inside of
    // a JSON array, so several entries are joined with commas and an empty string gives an empty
    // list. The board holds a rival alone, not the player.
    void List(int64_t serverTime, const std::string& runs, const std::string& joined, const std::string& results = "") {
        replies["/all"] = {200, fmt::format(R"({{"server_time":{},"tournaments":[{}]}})", serverTime, runs)};
        replies["/mine"] = {200, fmt::format(R"({{"tournaments":[{}]}})", joined)};
        replies["/result"] = {200, fmt::format(R"({{"tournaments":[{}]}})", results)};
        replies["/get_board"] = {200, R"({"board_players":[{"social_id":"rival","score":7}]})"};
    }

    /// Run 2 of tournament 3, running and joined, as the manager has it from the first list.
    std::shared_ptr<Tournament> JoinedRun() {
        // Server time 1000 lies between the start at 900 and the end at 5000, and the joined entry
        // has the same tournament and schedule as the listed run. Both have to match for the run
        // to count as joined.
        List(1000, Run(3, 2, 1, 900, 5000), R"({"tournament_id":3,"schedule_id":2})");
        bool ready = false;
        TournamentManager::Init([&] { ready = true; });
        Settle([&] { return ready; });
        return TournamentManager::GetTournamentById(3);
    }

    TournamentDataStore& Data() { return TournamentDataStore::Instance(); }

    // Looked up when a request arrives, so changing an entry changes the answer to requests
    // handled from then on.
    std::map<std::string, http::Response> replies;
    // Reading a path nobody asked for creates an empty entry, which is why the checks that nothing
    // was sent can index it directly.
    std::map<std::string, std::vector<Json>> asked;
};

}  // namespace

TEST_F(TournamentTest, TheManagerKeepsTheSameObjectsAcrossPollsAndTellsOfChangesOnly) {
    // Tournament 1 waits for its start and tournament 2 is running and joined, so one list covers
    // both kinds. The joined entry names its tournament by "id" here and by "tournament_id" in
    // JoinedRun, and both are expected to be understood.
    List(1000, Run(1, 1, 0, 1100, 5000) + "," + Run(2, 4, 1, 900, 2000), R"({"id":2,"schedule_id":4})");
    int updates = 0;
    TournamentManager::OnTournamentsUpdated().Subscribe(AppOwner(), [&] { ++updates; });
    bool ready = false;
    TournamentManager::Init([&] { ready = true; });
    Settle([&] { return ready; });
    ASSERT_TRUE(ready);
    // Leaves room for a late update event, which would otherwise come after the count is checked
    // and go unnoticed.
    Step(3);
    EXPECT_EQ(updates, 0) << "the first fetch raises nothing";
    const auto first = TournamentManager::GetTournamentById(1);
    const auto second = TournamentManager::GetTournamentById(2);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->HasJoined);
    EXPECT_TRUE(second->HasJoined);
    // For a run that has not begun the seconds count down to its start, not its end: 1100 - 1000 =
    // 100.
    EXPECT_EQ(first->GetRemainingSeconds(), 100);
    EXPECT_EQ(asked["/get_board"].size(), 1u) << "the joined run's board";

    asked.clear();
    // Just over one polling interval, so exactly one new list is expected.
    Wait(30.1);
    EXPECT_EQ(asked["/all"].size(), 1u);
    EXPECT_TRUE(asked["/mine"].empty()) << "an unchanged list asks for nothing more";
    EXPECT_EQ(updates, 0);

    // Tournament 1 starts running, and tournament 2 moves from schedule 4 to 5 while schedule 4
    // turns up among the results. Server time 1040 is still before both start dates, so IsRunning
    // below has to follow the state in the list.
    List(1040, Run(1, 1, 1, 1100, 5000) + "," + Run(2, 5, 1, 2000, 3000), "", Run(2, 4, 2, 900, 2000));
    Wait(30.1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(TournamentManager::GetTournamentById(1), first) << "the same object, now running";
    EXPECT_TRUE(first->IsRunning());
    // The object stands for the tournament, not for one run of it: the pointer stays while the
    // schedule changes beneath it, and HasJoined is reset with the schedule.
    EXPECT_EQ(TournamentManager::GetTournamentById(2), second);
    EXPECT_FALSE(second->HasJoined) << "a new run of the tournament is not joined";
    const auto result = TournamentManager::GetTournamentResultById(2);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->TournamentData.scheduleID, 4);

    List(1080, Run(2, 5, 1, 2000, 3000), "");
    Wait(30.1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(TournamentManager::GetTournaments()->size(), 1u);
    // The test's own pointer keeps the dropped object alive, so a holder such as an open screen
    // can see that the run is over.
    EXPECT_EQ(first->TournamentData.tournamentState, TournamentState::Completed) << "a dropped run is completed";

    std::string claimed;
    // Two claims are made back to back, with the reply scripted between them. Settle stops once a
    // callback has written, and what it wrote must be the success. The result object is still held
    // here although the latest list no longer carries it.
    result->Claim([&](const auto*) { claimed = "claimed"; }, [&](const std::string& error) { claimed = error; });
    replies["/result/claim"] = {200, "{}"};
    result->Claim([&](const auto*) { claimed = "claimed"; }, [&](const std::string& error) { claimed = error; });
    Settle([&] { return !claimed.empty(); });
    EXPECT_EQ(claimed, "claimed");
}

TEST_F(TournamentTest, AScoreIsCountedQueuedOrRefusedByWhatTheBackendAnswers) {
    const auto run = JoinedRun();
    ASSERT_TRUE(run && run->HasJoined);

    struct Case {
        const char* name;
        http::Response reply;
        bool isOutage;
        std::string outcome;
        size_t queued;
    };
    // The cases share one queue, so their order matters and the counts add up: the outage leaves 1
    // score, the server fault makes it 2, and the answer that the run has ended empties it to 0. A
    // score that is merely queued still reports success to the caller.
    const std::vector<Case> cases{
        {"counted by the backend", {200, R"({"added_score":20})"}, false, "done", 0},
        {"a success without a body", {200, ""}, false, "done", 0},
        {"no connection", {200, ""}, true, "done", 1},
        {"a server fault", {500, "<html>"}, false, "done", 2},
        {"a run that has ended", {4003, R"({"error_code":4003,"msg":"over"})"}, false, "Tournament has ended", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        replies["/score"] = each.reply;
        http::SimulateOutage(each.isOutage);
        std::string outcome;
        run->AddScore(
            10, [&] { outcome = "done"; }, [&](const std::string& error) { outcome = error; });
        // The outage is lifted only after the outcome is in, so the request meets it, and the next
        // case starts with a network again.
        Settle([&] { return !outcome.empty(); });
        http::SimulateOutage(false);
        EXPECT_EQ(outcome, each.outcome);
        EXPECT_EQ(Data().GetOfflineScores(3, 2).size(), each.queued);
    }
    // A score sent directly is marked as online. Those sent from the queue carry false, as the
    // queue's own test checks.
    EXPECT_EQ(asked["/score"].back()["online"].AsBool(), true);

    std::string refused;
    // Clearing the flag by hand makes the client itself refuse. The error is checked without
    // settling, so it has to be reported before AddScore returns.
    TournamentManager::GetTournamentById(3)->HasJoined = false;
    Data().SaveOfflineScore(3, 2, 5);
    run->AddScore(1, {}, [&](const std::string& error) { refused = error; });
    EXPECT_EQ(refused, "Cannot add score to this tournament.");
    EXPECT_TRUE(Data().GetOfflineScores(3, 2).empty()) << "the run's queue goes with it";
}

TEST_F(TournamentTest, AScoreIsQueuedInTheStepThatMakesItAndLeavesOnlyOnceThatStepIsCommitted) {
    const auto run = JoinedRun();
    ASSERT_TRUE(run && run->HasJoined);
    replies["/score"] = {200, R"({"added_score":10})"};

    bool counted = false;
    run->AddScore(10, [&] { counted = true; }, {});
    // Read before anything is settled, so the entry can only come from AddScore itself and not
    // from a failed request.
    const std::vector<TournamentDataStore::OfflineScore> queued = Data().GetOfflineScores(3, 2);
    ASSERT_EQ(queued.size(), 1u) << "the score is queued with the step that makes it";
    Settle([&] { return counted; });
    ASSERT_EQ(asked["/score"].size(), 1u);
    // The same date on the request and on the queue entry shows that they are one score, so the
    // answer can remove exactly that entry.
    EXPECT_EQ(asked["/score"].front()["date"].AsLong(), queued.front().Timestamp);
    EXPECT_TRUE(Data().GetOfflineScores(3, 2).empty()) << "an answered score leaves the queue";
    EXPECT_TRUE(asked["/scores"].empty()) << "nor is it sent again";
}

TEST_F(TournamentTest, AScoresDateCountsOnFromTheLastGivenUnlessThatStandsMoreThan30DaysAheadOfTheClock) {
    constexpr int64_t Day = 86400;
    struct Case {
        const char* what;
        std::optional<int64_t> given;
        std::optional<int64_t> queued;
        int64_t next;
    };
    // Dates from the clock: the device's `now` of each case.
    const std::vector<Case> cases{
        {"none given", std::nullopt, std::nullopt, 0},
        {"one given behind the clock", -5, std::nullopt, 0},
        {"one given 29 days ahead", 29 * Day, std::nullopt, 29 * Day + 1},
        {"one given 30 days ahead", 30 * Day, std::nullopt, 30 * Day + 1},
        {"one given past 30 days ahead", 30 * Day + 1, std::nullopt, 0},
        {"one given a year ahead", 365 * Day, std::nullopt, 0},
        {"one queued 30 days ahead", std::nullopt, 30 * Day, 30 * Day + 1},
        {"one queued past 30 days ahead", std::nullopt, 30 * Day + 1, 0},
        {"both, the queued later", 2 * Day, 3 * Day, 3 * Day + 1},
    };
    int64_t now = 1'800'000'000;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case far past the dates of the one before, which this run of the game counts on from as well.
        now += 1000 * Day;
        // With the clock pinned, both calls below see the same second, so the dates can be
        // compared exactly.
        Calendar::PinDevice(Calendar::UnixEpochTicks + now * Calendar::TicksPerSecond);
        Store::SetString("TournamentLastScoreDate", each.given ? std::to_string(now + *each.given) : "");
        Data().DeleteOfflineScores(3, 2);
        if (each.queued) Data().SaveOfflineScore(3, 2, 5, now + *each.queued);
        EXPECT_EQ(Data().NextScoreDate(3, 2) - now, each.next);
        // The first call has to remember the date it gave, or two scores made in one second would
        // share a date. With 29 days ahead the calls give 29 * Day + 1 and then 29 * Day + 2; with
        // a dropped date they give 0 and then 1.
        EXPECT_EQ(Data().NextScoreDate(3, 2) - now, std::max<int64_t>(each.next, 0) + 1) << "the next is later still";
    }
}

TEST_F(TournamentTest, ABoardWhoseNumbersPassAnIntsRangeReadsWithTheNearestThatItHolds) {
    const auto run = JoinedRun();
    ASSERT_TRUE(run);
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    struct Case {
        // Kept as text so that the number reaches the parser exactly as spelled, fraction,
        // exponent and all.
        const char* number;
        int read;
    };
    // Rounding comes before the limit is applied: 2147483646.5 rounds to 2147483647 and just fits,
    // while 2147483647.5 rounds to one past the range and is held at the greatest int.
    for (const Case& each :
         {Case{"7", 7}, Case{"2147483647", Most}, Case{"2147483648", Most}, Case{"9223372036854775807", Most},
          Case{"18446744073709551616", Most}, Case{"1e300", Most}, Case{"2147483647.5", Most},
          Case{"-2147483649", Least}, Case{"-2147483648.5", Least}, Case{"-1e300", Least},
          // A fraction at any size reads as its nearest whole, halves away from zero.
          Case{"2147483646.5", Most}, Case{"2147483646.4", Most - 1}, Case{"1234.5", 1235}, Case{"1234.4", 1234},
          Case{"-1234.5", -1235}, Case{"0.5", 1}, Case{"-0.4", 0}, Case{"-2147483647.5", Least}, Case{"7.0", 7},
          Case{"1e3", 1000}, Case{"1.5e1", 15}}) {
        SCOPED_TRACE(each.number);
        // The number goes into four integer fields of the first player, so a field read by a
        // stricter rule would show. The rival after it shows that one odd number does not cost the
        // rest of the board.
        replies["/get_board"] = {200, fmt::format(R"({{"board_players":[{{"social_id":"huge","score":{0},)"
                                                  R"("status":{0},"badge":{0},"server_id":{0}}},)"
                                                  R"({{"social_id":"rival","score":7}}]}})",
                                                  each.number)};
        // A board that does not read is no board: none is kept to stand in for it.
        Store::Delete(TournamentDataStore::PrepareBoardPrefKey(3, 2));
        // Being optional, it tells an answer with an empty board from no answer yet.
        std::optional<std::vector<BoardPlayer>> answered;
        run->GetBoard([&](const auto& players) { answered = players; });
        Settle([&] { return answered.has_value(); });
        const std::vector<BoardPlayer> board = answered.value_or(std::vector<BoardPlayer>());
        ASSERT_EQ(board.size(), 2u) << "the whole board reads";
        // The huge entry is expected first even when its score is the least int, below the rival's
        // 7, so the board has to keep the order of the reply.
        EXPECT_EQ(board[0].score, each.read);
        EXPECT_EQ(board[0].status, each.read);
        EXPECT_EQ(board[0].badge, each.read);
        EXPECT_EQ(board[0].serverId, each.read);
        EXPECT_EQ(board[1].score, 7);
        const auto stored = Data().GetTournamentBoardResponse(3, 2);
        ASSERT_TRUE(stored && stored->boardPlayers && stored->boardPlayers->size() == 2u) << "and is kept";
        EXPECT_EQ(stored->boardPlayers->front().score, each.read);
    }
}

TEST_F(TournamentTest, AScoreWhoseStepIsNeverCommittedNeverGoesOut) {
    const auto run = JoinedRun();
    ASSERT_TRUE(run && run->HasJoined);
    // The reply is a success, so a request that did go out would set the counter and leave its
    // mark in both checks below.
    replies["/score"] = {200, R"({"added_score":10})"};

    bool counted = false;
    run->AddScore(10, [&] { counted = true; }, {});
    // The step's writes are lost, as in a kill before its commit: the win goes with them, so the score must not
    // reach the backend either.
    Store::Close();
    Step(10);
    EXPECT_TRUE(asked["/score"].empty()) << "the score went out though its step was never committed";
    // The caller must not hear of success either, since the score is no longer queued and was not
    // sent.
    EXPECT_FALSE(counted);
}

TEST_F(TournamentTest, TheQueueIsSentOnceForARunningRunAndKeepsWhatCameWhileItWasOut) {
    List(1000, Run(4, 2, 1, 900, 5000) + "," + Run(6, 1, 2, 100, 200), "");
    // Two equal scores in the same run are two wins, so the queue must not merge them. The index,
    // in contrast, names the run's key once however many scores it holds.
    Data().SaveOfflineScore(4, 2, 10);
    Data().SaveOfflineScore(4, 2, 10);
    Data().SaveOfflineScore(6, 1, 3);
    EXPECT_EQ(Data().GetOfflineScores(4, 2).size(), 2u);
    EXPECT_EQ(Data().GetAllKeysFromIndex(),
              (std::vector<std::string>{"OfflineScores_Tournament_4_2", "OfflineScores_Tournament_6_1"}));
    EXPECT_EQ(TournamentDataStore::PrepareBoardPrefKey(4, 2), "TournamentBoardResponseKey-4-2");

    replies["/scores"] = {200, R"({"added_score":20})"};
    // The delay keeps the first flush unanswered while another score is queued and a second sync
    // is asked for, which is the moment when scores could be sent twice or lost.
    http::SimulateLatency(0.5);
    bool ready = false;
    TournamentManager::Init([&] { ready = true; });
    Settle([&] { return ready; });
    // The flush is out; another comes with the next list and must not send the same scores again.
    Data().SaveOfflineScore(4, 2, 7);
    TournamentManager::Service().SyncOfflineScores();
    http::SimulateLatency(0);
    Settle([&] { return !asked["/scores"].empty(); });
    const Json first = asked["/scores"][0];
    ASSERT_EQ(first["player_scores"].Items().size(), 2u) << "the scores queued before the flush";
    EXPECT_EQ(first["player_scores"].Items()[0]["online"].AsBool(), false);
    EXPECT_GT(first["player_scores"].Items()[0]["date"].AsLong().value_or(0), 0);
    EXPECT_TRUE(Data().GetOfflineScores(6, 1).empty()) << "a completed run's queue is dropped unsent";
    // The late score may need a further poll. The loop ends as soon as the queue is empty, and its
    // limit makes a stuck queue fail the test instead of hanging it.
    for (int poll = 0; poll < 3 && !Data().GetOfflineScores(4, 2).empty(); ++poll) Wait(31);
    EXPECT_TRUE(Data().GetOfflineScores(4, 2).empty());
    // Gathers the scores over all flushes: the two 10s went out first and the 7 in a later one. A
    // repeated flush would add to the list, and a queue cleared whole after the first answer would
    // lose the 7.
    std::vector<int> sent;
    for (const Json& request : asked["/scores"]) {
        for (const Json& score : request["player_scores"].Items()) sent.push_back(score["score"].AsInt().value_or(0));
    }
    EXPECT_EQ(sent, (std::vector<int>{10, 10, 7})) << "every queued score is sent exactly once";
    Data().SaveOfflineScore(4, 2, 7);

    // A fault of the server keeps the queue for another try, while a refusal of the run drops it.
    // The 502 has to come first, as the 4004 leaves nothing to send.
    for (const auto& [status, keeps] : std::vector<std::pair<int, bool>>{{502, true}, {4004, false}}) {
        replies["/scores"] = {status, "{}"};
        asked["/scores"].clear();
        TournamentManager::Service().SyncOfflineScores();
        Settle([&] { return !asked["/scores"].empty(); });
        // The request is recorded before its answer is handled, so a few more steps are needed
        // before the queue shows the effect.
        Step(3);
        EXPECT_EQ(Data().GetOfflineScores(4, 2).size(), keeps ? 1u : 0u) << status;
    }

    // One key lacks the schedule and the other has a tournament that is not a number, so neither
    // can be read back into a run.
    for (const std::string key : {"OfflineScores_Tournament_9", "OfflineScores_Tournament_x_1"}) {
        Store::SetString(key, "[]");
        std::vector<std::string> keys = Data().GetAllKeysFromIndex();
        keys.push_back(key);
        TournamentDataStore::Save(TournamentDataStore::OfflineScoresKeyIndex, keys);
        // Listing the runs is also what cleans up: afterwards the unreadable key has to be gone
        // from both the index and the store.
        for (const auto& [tournament, schedule] : Data().GetAllOfflineScoreTournaments())
            EXPECT_EQ(tournament, 4) << key;
        EXPECT_EQ(std::ranges::count(Data().GetAllKeysFromIndex(), key), 0) << key;
        EXPECT_FALSE(Store::Has(key)) << key;
    }
}

TEST_F(TournamentTest, AStoredListThatStandsInForTheBackendsDropsOnlyTheQueuesOfRunsItShowsOver) {
    Data().SaveOfflineScore(4, 2, 10);
    Data().SaveOfflineScore(6, 1, 3);
    // The device knows that run 6 is over and, its record of the list lost, nothing of run 4.
    Data().SetTournaments(
        TournamentsResponse{.tournaments = std::vector<TournamentData>{
                                {.tournamentID = 6, .scheduleID = 1, .tournamentState = TournamentState::Completed}}});
    // The outage makes the manager fall back on the stored list. That list may be out of date, so
    // a run missing from it proves nothing, and only one it shows as completed loses its queue.
    http::SimulateOutage(true);
    bool ready = false;
    TournamentManager::Init([&] { ready = true; });
    Settle([&] { return ready; });
    EXPECT_EQ(Data().GetOfflineScores(4, 2).size(), 1u) << "the score waits for the backend";
    EXPECT_TRUE(Data().GetOfflineScores(6, 1).empty());

    // The backend's own list, without run 4, says that it is over.
    http::SimulateOutage(false);
    // Here the absence of run 4 does count, because the list is the backend's own. The last check
    // shows that its score was dropped without being sent.
    List(1000, Run(7, 1, 1, 900, 5000), "");
    Wait(31);
    EXPECT_TRUE(Data().GetOfflineScores(4, 2).empty());
    EXPECT_TRUE(asked["/scores"].empty());
}

TEST_F(TournamentTest, WithoutANetworkTheListsComeFromWhatWasStoredOrAreEmpty) {
    http::SimulateOutage(true);
    bool ready = false;
    TournamentManager::Init([&] { ready = true; });
    Settle([&] { return ready; });
    ASSERT_TRUE(ready);
    EXPECT_TRUE(TournamentManager::GetTournaments()->empty());
    // Without an answer from the backend, server time falls back on the device's clock, turned
    // from ticks into Unix seconds. The tolerance of 2 allows for time passing between the two
    // readings.
    EXPECT_NEAR(static_cast<double>(TournamentManager::GetServerTime()),
                static_cast<double>(Calendar::DeviceTicks() - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond, 2);

    // Starts with one entry so that the arrival of an empty board can be seen.
    std::vector<BoardPlayer> board{BoardPlayer()};
    // The result object is a temporary that is gone before Settle runs, so an answer that comes
    // later must not depend on it.
    TournamentResult(TournamentData{.tournamentID = 8}).GetBoard([&](const auto& players) { board = players; });
    Settle([&] { return board.empty(); });
    EXPECT_TRUE(board.empty()) << "a board never fetched is empty";
}

TEST_F(TournamentTest, ABoardsAnswerWithoutABoardOrWithoutThePlayerLeavesTheStoredBoardThatRanksThePlayer) {
    const std::string own = Social::Instance().GetPlayer().socialId;
    ASSERT_FALSE(own.empty());
    // Turns a board into its ids in order, each followed by a space, so one comparison covers both
    // who is on it and in which place.
    const auto ids = [](const std::vector<BoardPlayer>& board) {
        std::string text;
        for (const BoardPlayer& entry : board) text += entry.socialId + " ";
        return text;
    };
    const auto ask = [&](const std::string& answer) {
        replies["/get_board"] = {200, answer};
        std::optional<std::vector<BoardPlayer>> board;
        TournamentResult(TournamentData{.tournamentID = 8, .scheduleID = 3}).GetBoard([&](const auto& players) {
            board = players;
        });
        Settle([&] { return board.has_value(); });
        return ids(board.value_or(std::vector<BoardPlayer>()));
    };
    // A response that is absent and one without players both read as an empty text.
    const auto stored = [&] {
        return ids(Data()
                       .GetTournamentBoardResponse(8, 3)
                       .value_or(TournamentBoardResponse())
                       .boardPlayers.value_or(std::vector<BoardPlayer>()));
    };
    const std::string rival = R"({"social_id":"rival","score":9})";
    const std::string ranked = fmt::format(R"({{"board_players":[{},{{"social_id":"{}","score":7}}]}})", rival, own);
    const std::string both = "rival " + own + " ";

    // With nothing stored, any board is taken, one without the player too.
    EXPECT_EQ(ask(fmt::format(R"({{"board_players":[{}]}})", rival)), "rival ");
    EXPECT_EQ(ask(ranked), both);
    EXPECT_EQ(stored(), both);
    // A player once on a run's board stays on it: an answer without a board, or without the player, is no board of
    // that run, and the stored one stands in for it.
    for (const std::string& spoiled :
         {std::string("{}"), std::string(R"({"board_players":null})"), std::string(R"({"board_players":[]})"),
          fmt::format(R"({{"board_players":[{}]}})", rival)}) {
        // The caller gets the stored board as well, not just the store: an answer with the rival
        // alone still gives both players.
        EXPECT_EQ(ask(spoiled), both) << spoiled;
        EXPECT_EQ(stored(), both) << spoiled;
    }
    // A board that ranks the player replaces it.
    const std::string moved = fmt::format(R"({{"board_players":[{{"social_id":"{}","score":20}},{}]}})", own, rival);
    // The order is turned round as well as the score, so the text shows that the new board
    // replaced the old one.
    EXPECT_EQ(ask(moved), own + " rival ");
    EXPECT_EQ(stored(), own + " rival ");
}

namespace {

/// The tournaments as our backend works them out from its clock.
class TournamentBackendTest : public SocialAppTest {
protected:
    // No host is set here, so these tests run against the backend embedded in the game and not
    // against scripted replies.
    TournamentBackendTest() {
        Init();
        bool ready = false;
        TournamentManager::Init([&] { ready = true; });
        Settle([&] { return ready; });
    }

    // Gives -1 when the player is not on the board, which no score in these tests equals. It waits
    // for a board with players, so an empty one would not end the wait.
    int OwnScore(const std::shared_ptr<Tournament>& run) {
        std::vector<BoardPlayer> board;
        run->GetBoard([&](const auto& players) { board = players; });
        Settle([&] { return !board.empty(); });
        const std::string own = Social::Instance().GetPlayer().socialId;
        for (const BoardPlayer& entry : board) {
            if (entry.socialId == own) return entry.score;
        }
        return -1;
    }
};

}  // namespace

TEST_F(TournamentBackendTest, ARunIsJoinedScoredQueuedOfflineAndClaimedOnceItHasEnded) {
    const auto* runs = TournamentManager::GetTournaments();
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 3u) << "every tournament always has a run";
    const std::shared_ptr<Tournament> daily = TournamentManager::GetTournamentById(1);
    ASSERT_TRUE(daily && daily->IsRunning());
    EXPECT_GT(daily->GetRemainingSeconds(), 0);
    // Kept now because the same object moves on to the next schedule once this run ends.
    const int firstRun = daily->TournamentData.scheduleID;

    std::string outcome;
    // The run is not joined yet, so the refusal comes from the client at once, with nothing to
    // settle.
    daily->AddScore(5, {}, [&](const std::string& error) { outcome = error; });
    EXPECT_EQ(outcome, "Cannot add score to this tournament.");

    std::vector<BoardPlayer> joined;
    daily->Join([&](const auto& board) { joined = board; }, {}, 2);
    Settle([&] { return !joined.empty(); });
    ASSERT_EQ(joined.size(), 20u) << "nineteen rivals and the player";
    EXPECT_TRUE(std::ranges::is_sorted(joined, std::greater<>(), &BoardPlayer::score));
    EXPECT_TRUE(daily->HasJoined);

    outcome.clear();
    daily->AddScore(40, [&] { outcome = "counted"; }, {});
    Settle([&] { return !outcome.empty(); });
    EXPECT_EQ(OwnScore(daily), 40);

    // Without a network the score is queued, and sent once with the next list.
    http::SimulateOutage(true);
    outcome.clear();
    daily->AddScore(7, [&] { outcome = "counted"; }, {});
    Settle([&] { return !outcome.empty(); });
    EXPECT_EQ(TournamentDataStore::Instance().GetOfflineScores(1, firstRun).size(), 1u);
    http::SimulateOutage(false);
    Wait(31);
    Step(5);
    EXPECT_TRUE(TournamentDataStore::Instance().GetOfflineScores(1, firstRun).empty());
    // A second poll gives a repeated flush the chance to show: sent once, the 7 brings 40 to 47;
    // sent twice, it would make 54.
    Wait(31);
    EXPECT_EQ(OwnScore(daily), 47) << "flushed exactly once";

    // The run ends: its board stands still, a late score is refused, and the result is claimed, twice alike.
    Calendar::PinServer(Calendar::ServerTicks() + 86400 * Calendar::TicksPerSecond);
    Wait(31);
    EXPECT_EQ(TournamentManager::GetTournamentById(1), daily);
    EXPECT_EQ(daily->TournamentData.scheduleID, firstRun + 1) << "the next run of the same tournament";
    EXPECT_FALSE(daily->HasJoined);
    const auto result = TournamentManager::GetTournamentResultById(1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->TournamentData.scheduleID, firstRun);
    // The callback writes to a local, which works because Settle waits for the answer before the
    // function returns.
    const auto boardOf = [&](TournamentResult& run) {
        std::vector<BoardPlayer> board;
        run.GetBoard([&](const auto& players) { board = players; });
        Settle([&] { return !board.empty(); });
        return board;
    };
    const std::vector<BoardPlayer> atEnd = boardOf(*result);
    Calendar::PinServer(Calendar::ServerTicks() + 3600 * Calendar::TicksPerSecond);
    const std::vector<BoardPlayer> later = boardOf(*result);
    ASSERT_EQ(later.size(), atEnd.size());
    // Without a score above zero, the comparison below could pass on two boards that had not moved
    // at all.
    EXPECT_GT(atEnd.front().score, 0);
    EXPECT_EQ(later.front().score, atEnd.front().score) << "an ended run's board stands still";

    // The daily object already stands for the next run, so the repository is called directly with
    // the old schedule. This way the refusal comes from the backend and not from the client's own
    // check.
    TournamentRepository late;
    outcome.clear();
    late.AddScore(1, firstRun, 3, {}, [&](const std::string& error) { outcome = error; });
    Settle([&] { return !outcome.empty(); });
    EXPECT_EQ(outcome, "Tournament has ended");

    // A claim made again, as after an answer that was lost, is told the same: the run's board as it ended.
    for (int claim = 0; claim < 2; ++claim) {
        outcome.clear();
        std::vector<BoardPlayer> given;
        result->Claim(
            [&](const std::vector<BoardPlayer>* board) {
                outcome = "claimed";
                // The board may be null on success, and it is copied because the pointer belongs
                // to the callback's caller.
                if (board) given = *board;
            },
            [&](const std::string& error) { outcome = error; });
        Settle([&] { return !outcome.empty(); });
        EXPECT_EQ(outcome, "claimed");
        ASSERT_EQ(given.size(), atEnd.size()) << "claim " << claim;
        EXPECT_EQ(given.front().score, atEnd.front().score) << "claim " << claim;
    }
    Step(5);
    EXPECT_FALSE(TournamentManager::GetTournamentResultById(1)) << "a claimed run leaves the results";

    // Built by hand as a completed run that the player did not join, so the claim reaches the
    // backend and its refusal comes back with code and message.
    TournamentResult unjoined(
        TournamentData{.tournamentID = 2, .scheduleID = 1, .tournamentState = TournamentState::Completed});
    outcome.clear();
    unjoined.Claim([&](const auto*) { outcome = "claimed"; }, [&](const std::string& error) { outcome = error; });
    Settle([&] { return !outcome.empty(); });
    EXPECT_EQ(outcome, "Error 2502: The player has not joined this run");
}

TEST_F(SocialAppTest, OverHttpAScoreMadeWhileTheBackendIsDownIsSentOnceItIsBack) {
    auto served = std::make_unique<BackendProcess>(dataDir / "served.db");
    SetSocialHosts(served->url);
    Init();
    ASSERT_EQ(LastHeard(), "initialized");
    bool ready = false;
    TournamentManager::Init([&] { ready = true; });
    Settle([&] { return ready; });
    const std::shared_ptr<Tournament> weekly = TournamentManager::GetTournamentById(3);
    ASSERT_TRUE(weekly);
    std::vector<BoardPlayer> joined;
    weekly->Join([&](const auto& board) { joined = board; }, {}, 1);
    Settle([&] { return !joined.empty(); });
    ASSERT_TRUE(weekly->HasJoined);

    // SIGKILL cannot be caught, so the server gets no chance to save on the way out. 128 plus the
    // signal, here 137, is the usual shell form of an exit by signal.
    EXPECT_EQ(served->Stop(SIGKILL), 128 + SIGKILL);
    bool counted = false;
    weekly->AddScore(25, [&] { counted = true; }, {});
    Settle([&] { return counted; });
    const int run = weekly->TournamentData.scheduleID;
    EXPECT_EQ(TournamentDataStore::Instance().GetOfflineScores(3, run).size(), 1u);

    // The same database file brings back the joined run. The host is set again because the new
    // process has a url of its own.
    served = std::make_unique<BackendProcess>(dataDir / "served.db");
    SetSocialHosts(served->url);
    TournamentManager::Service().SyncOfflineScores();
    Settle([&] { return TournamentDataStore::Instance().GetOfflineScores(3, run).empty(); });
    // With the queue already empty, a second sync must send nothing. A score sent twice would show
    // as 50 on the board.
    TournamentManager::Service().SyncOfflineScores();
    Step(10);
    std::vector<BoardPlayer> board;
    weekly->GetBoard([&](const auto& players) { board = players; });
    Settle([&] { return !board.empty(); });
    const std::string own = Social::Instance().GetPlayer().socialId;
    const auto entry = std::ranges::find(board, own, &BoardPlayer::socialId);
    ASSERT_NE(entry, board.end());
    EXPECT_EQ(entry->score, 25) << "sent once, and kept through the restart";
}

namespace {

/// On the game's own backend (false) or over HTTP to a server of the same backend (true).
class NotBegunTest : public SocialAppTest, public testing::WithParamInterface<bool> {
protected:
    /// The device's clock, and the backend's with it, as the game's own backend goes by the device's.
    static void SetClock(int64_t seconds) {
        const int64_t ticks = Calendar::UnixEpochTicks + seconds * Calendar::TicksPerSecond;
        Calendar::PinDevice(ticks);
        Calendar::PinServer(ticks);
    }
};

}  // namespace

TEST_P(NotBegunTest, AScoreOfARunThatAClockPutRightFindsNotBegunIsKeptTillTheRunBegins) {
    std::unique_ptr<backend::HttpServer> overHttp;
    std::atomic<int> served = 0;
    if (GetParam()) {
        // The HTTP server passes requests to the fixture's own backend, so both variants test the
        // same rules and differ only in the transport.
        overHttp = std::make_unique<backend::HttpServer>(backend::HttpServer::Options{},
                                                         [backend = server, &served](const http::Request& request) {
                                                             ++served;
                                                             return backend->Handle(request);
                                                         });
        SetSocialHosts(overHttp->Url());
    }
    Init();
    bool ready = false;
    TournamentManager::Init([&] { ready = true; });
    Settle([&] { return ready; });
    // The league's two tournaments take turns: the one that waits for its turn.
    std::shared_ptr<Tournament> next;
    for (const auto& run : *TournamentManager::GetTournaments()) {
        if (run->TournamentData.tournamentState == TournamentState::Pending) next = run;
    }
    ASSERT_TRUE(next);
    // Start, id and schedule are taken while the run is still pending, as the checks and the clock
    // below must refer to this run even if the object moves on.
    const int64_t turn = next->StartTime();
    const int id = next->TournamentId(), schedule = next->TournamentData.scheduleID;
    const auto queued = [&] { return TournamentDataStore::Instance().GetOfflineScores(id, schedule).size(); };
    // Gives back which callback was called, as "counted" or the error's text. A score that was
    // only queued counts as "counted" too, so the queue is checked separately.
    const auto score = [&](int points) {
        std::string outcome;
        next->AddScore(
            points, [&] { outcome = "counted"; }, [&](const std::string& error) { outcome = error; });
        Settle([&] { return !outcome.empty(); });
        return outcome;
    };

    // A minute ahead at the run's turn, the game joins the run and scores in it.
    SetClock(turn + 60);
    Wait(31);
    Settle([&] { return next->IsRunning(); });
    ASSERT_TRUE(next->IsRunning());
    // Makes sure that the object still stands for the run picked above, since the queue is looked
    // up by that schedule.
    ASSERT_EQ(next->TournamentData.scheduleID, schedule);
    bool joined = false;
    next->Join([&](const auto&) { joined = true; }, {}, 1);
    Settle([&] { return joined; });
    ASSERT_TRUE(next->HasJoined);
    EXPECT_EQ(score(5), "counted");

    // Put right, two minutes before the turn, with the list that the game holds showing the run running still.
    SetClock(turn - 120);
    // The client still holds the run as running and joined, so it sends the score. The backend,
    // now two minutes before the start, cannot count it, and the score must stay queued instead of
    // being dropped like one of an ended run.
    EXPECT_EQ(score(7), "counted") << "a run not begun has not ended";
    EXPECT_EQ(queued(), 1u);
    Wait(31);
    // The new list puts the run back to pending, a state in which the queue must be neither sent
    // nor dropped.
    Settle([&] { return next->TournamentData.tournamentState == TournamentState::Pending; });
    Step(5);
    EXPECT_EQ(queued(), 1u) << "kept while the run waits for its turn";

    // The run begins for the second time, and the next list is what lets the waiting score go out.
    SetClock(turn + 30);
    Wait(31);
    Settle([&] { return queued() == 0; });
    EXPECT_EQ(queued(), 0u);
    std::vector<BoardPlayer> board;
    next->GetBoard([&](const auto& players) { board = players; });
    Settle([&] { return !board.empty(); });
    const auto own = std::ranges::find(board, Social::Instance().GetPlayer().socialId, &BoardPlayer::socialId);
    ASSERT_NE(own, board.end());
    // 5 was counted at first and 7 came from the queue. A lost score would leave 5, and one sent
    // twice would make 19.
    EXPECT_EQ(own->score, 12) << "both scores, once each";
    // Shows that the variant over HTTP really went through the server and did not quietly use the
    // embedded backend.
    if (overHttp) {
        EXPECT_GT(served, 0);
    }
}

// Runs the test for false and for true, and names the two variants so that a failure tells which
// transport it was.
INSTANTIATE_TEST_SUITE_P(Transports, NotBegunTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OverHttp" : "Embedded"; });
