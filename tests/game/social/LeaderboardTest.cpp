/*
 * Runs Leaderboard against the social backend, then against a handler with broken replies, and
 * finally checks its merging of lists alone. The fixture starts the social client first, and its
 * helpers turn the callbacks of a board into return values by waiting until one has written a
 * result. A board has to go through Init before it has an own player, and that same entry object
 * is later shared with the lists of a fetched container. Scores therefore show up in a container
 * that was fetched earlier.
 */
#include <gtest/gtest.h>

#include "engine/core/Calendar.h"
#include "engine/net/Http.h"
#include "game/social/Leaderboard.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;

namespace {

constexpr int LeaguePoints = 7;

class LeaderboardTest : public SocialAppTest {
protected:
    LeaderboardTest() { Init(); }

    /// "ready" or "error ...", once Init has told one of its callbacks.
    std::string Start(Leaderboard& board) {
        // Both callbacks write a text that is not empty, so an empty outcome means that neither
        // has run. They refer to this local, so the wait has to come before the return.
        std::string outcome;
        board.Init([&] { outcome = "ready"; }, [&](const std::string& error) { outcome = "error " + error; });
        Settle([&] { return !outcome.empty(); });
        return outcome;
    }

    std::shared_ptr<LeaderboardContainer> Fetch(Leaderboard& board) {
        std::shared_ptr<LeaderboardContainer> container;
        // No error callback is given, so a failed fetch shows only as a null container. Callers
        // assert on the pointer before they use it.
        board.GetLeaderboard([&](const auto& answer) { container = answer; }, {});
        Settle([&] { return container != nullptr; });
        return container;
    }

    std::string ScoreOf(Leaderboard& board, bool isIncrement, int amount) {
        std::string outcome;
        const auto answered = [&](const BoardPlayer& own) { outcome = std::to_string(own.score); };
        const auto failed = [&](const std::string& error) { outcome = "error " + error; };
        // Success and failure end in one text, so a single comparison covers both: "12" for a
        // score that was taken, "error ..." for a refusal.
        if (isIncrement) {
            board.AddScore(amount, answered, failed);
        } else {
            board.SetScore(amount, answered, failed);
        }
        Settle([&] { return !outcome.empty(); });
        return outcome;
    }
};

std::vector<int> Scores(const std::optional<BoardList>& list) {
    std::vector<int> scores;
    // A missing list gives no scores, just as an empty one does. Callers that care about the
    // difference have to look at the optional itself.
    for (const auto& entry : list.value_or(BoardList())) scores.push_back(entry->score);
    return scores;
}

std::shared_ptr<BoardPlayer> Entry(const std::string& socialId, int score) {
    auto entry = std::make_shared<BoardPlayer>();
    entry->socialId = socialId;
    entry->score = score;
    return entry;
}

}  // namespace

TEST_F(LeaderboardTest, TheBoardHoldsTheSimulatedPlayersAndTheOwnEntryWhichRisesWithItsScores) {
    Leaderboard board(LeaguePoints);
    EXPECT_FALSE(board.GetBoardPlayer()) << "nothing before Init";
    ASSERT_EQ(Start(board), "ready");
    const std::string socialId = Social::Instance().GetPlayer().socialId;
    EXPECT_EQ(board.GetBoardPlayer()->socialId, socialId);
    EXPECT_EQ(board.GetNextUnixSeconds(), 0);

    const auto first = Fetch(board);
    ASSERT_TRUE(first && first->global && first->local);
    // This copies the list but shares its entries. Later scores change the own entry in it, while
    // its order stays that of the first fetch.
    const BoardList global = first->global->GetRecords();
    EXPECT_EQ(global.size(), 101u) << "a hundred simulated players and the player";
    EXPECT_EQ(global.back()->socialId, socialId) << "the player comes last, at no score";
    EXPECT_TRUE(std::ranges::is_sorted(Scores(global), std::greater<>()));
    for (const auto& entry : first->local->GetRecords()) EXPECT_EQ(entry->country, first->country);

    // The player starts at no score, so adding 100000 gives exactly 100000. That also puts the own
    // entry at the front of both cached lists below.
    EXPECT_EQ(ScoreOf(board, true, 100000), "100000");
    EXPECT_EQ(ScoreOf(board, true, 0), "100000") << "an increment of 0 takes the backend's score";
    const auto cached = Fetch(board);
    EXPECT_EQ(cached, first) << "within the interval the same container answers";
    EXPECT_EQ(cached->global->GetRecords().front()->socialId, socialId);
    EXPECT_EQ(cached->global->GetRecords().front().get(), cached->local->GetRecords().front().get())
        << "the own entry itself is in both lists";
    // Setting replaces the score where adding would have given 100012.
    EXPECT_EQ(ScoreOf(board, false, 12), "12");

    // Both clocks move before the next fetch, the server's by ten days and the device's by sixty
    // seconds. The next checks need a new container as well as higher scores in it.
    Calendar::PinServer(Calendar::ServerTicks() + 10 * 86400 * Calendar::TicksPerSecond);
    Calendar::PinDevice(Calendar::DeviceTicks() + 60 * Calendar::TicksPerSecond);
    const auto later = Fetch(board);
    EXPECT_NE(later, first) << "after the interval the board is fetched again";
    // The front of the older list is still the simulated leader of the first fetch, because that
    // list was copied before the own entry rose.
    EXPECT_GT(later->global->GetRecords().front()->score, global.front()->score) << "the others' scores rise";
    const BoardList laterGlobal = later->global->GetRecords();
    const auto own = std::ranges::find_if(laterGlobal, [&](const auto& entry) { return entry->socialId == socialId; });
    ASSERT_NE(own, laterGlobal.end());
    EXPECT_EQ((*own)->score, 12);

    // The 5 is added to the 12 set above, which shows that the 100000 from before is gone.
    EXPECT_EQ(ScoreOf(board, true, 5), "17");
    Leaderboard again(LeaguePoints);
    ASSERT_EQ(Start(again), "ready");
    EXPECT_EQ(again.GetBoardPlayer()->score, 17) << "the backend keeps the score";
}

TEST_F(LeaderboardTest, AScheduledBoardTakesNoSetScoreAndRepliesOfEveryBadShapeEndQuietly) {
    constexpr const char* Garbage = "https://garbage.invalid";
    // The handler reads this string by reference, so assigning to it changes the next reply
    // without embedding a new handler.
    std::string board = R"({"global":{"next":99,"records":[]},"local":{"records":null}})";
    http::Embed(Garbage, [&](const http::Request& request) -> http::Response {
        if (request.url.ends_with("/get_user")) return {200, R"({"score":3})"};
        if (request.url.ends_with("/get_board_ext")) return {200, board};
        // Paths other than the two above fail, which includes the one a score is sent to. That is
        // what refuses the increment further down.
        return {500, "<html>"};
    });
    SetSocialHosts(Garbage);
    Leaderboard scheduled(LeaguePoints);
    ASSERT_EQ(Start(scheduled), "ready");
    EXPECT_EQ(scheduled.GetNextUnixSeconds(), 99);
    // The reply's "next" of 99 makes this a scheduled board. With 0, as in the test before,
    // setting a score is allowed.
    EXPECT_EQ(ScoreOf(scheduled, false, 50), "error Can not set score to scheduled tournament!");
    EXPECT_EQ(scheduled.GetBoardPlayer()->score, 3);
    EXPECT_TRUE(ScoreOf(scheduled, true, 2).starts_with("error ")) << "a refused increment";
    // 3 from the backend plus the 2 that was refused: the failure is reported but the local sum is
    // not taken back.
    EXPECT_EQ(scheduled.GetBoardPlayer()->score, 5) << "the local increment stays until the backend answers";
    const auto container = Fetch(scheduled);
    ASSERT_TRUE(container);
    // The reply has null for the local records, and the container still ends up with a list that
    // holds the own entry.
    EXPECT_EQ(Scores(container->local->records), std::vector<int>{5}) << "an empty list holds only the own entry";

    for (const std::string shape :
         {"{}", "null", R"({"global":null,"local":7})", "[1]", R"({"global":{"records":[null,{"score":"x"}]}})",
          R"({"global":{"records":[null,{"score":4}]},"local":{}})"}) {
        SCOPED_TRACE(shape);
        board = shape;
        Leaderboard each(LeaguePoints + 1);
        // Either outcome is accepted for a bad shape. What matters is that one of the callbacks
        // runs, and that a board calling itself ready can still deliver a container.
        const std::string outcome = Start(each);
        EXPECT_FALSE(outcome.empty()) << "a failed first board is told too";
        if (outcome == "ready") {
            EXPECT_TRUE(Fetch(each));
        }
    }
}

TEST(LeaderboardListsTest, TheOwnEntryIsMergedOnlyWhereItsScoreReaches) {
    const auto own = Entry("me", 50);
    struct Case {
        const char* name;
        std::optional<BoardList> list;
        std::vector<std::string> order;
    };
    // The own score is 50 in each case. Against a last entry of 60 it does not reach, so the list
    // comes back unsorted with the old "me" of 10. Against a last entry of 10, 20 or an equal 50
    // it does, and the list is sorted downwards. In the tie, "me" stands before "y" and "z" and
    // stays there once its 1 has become 50. An own entry that the list lacks is not added, unless
    // the list is empty.
    const std::vector<Case> cases{
        {"an empty list", BoardList{}, {"me"}},
        {"below the last", BoardList{Entry("a", 90), Entry("me", 10), Entry("b", 60)}, {"a", "me", "b"}},
        {"absent although it would place", BoardList{Entry("a", 40), Entry("b", 90), Entry("c", 10)}, {"b", "a", "c"}},
        {"placed", BoardList{Entry("a", 90), Entry("b", 40), Entry("me", 10), Entry("c", 20)}, {"a", "me", "b", "c"}},
        {"equal scores keep their order",
         BoardList{Entry("x", 30), Entry("me", 1), Entry("y", 50), Entry("z", 50)},
         {"me", "y", "z", "x"}},
        {"no list", std::nullopt, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::optional<BoardList> merged = Leaderboard::UpdatePlayer(own, each.list);
        std::vector<std::string> order;
        for (const auto& entry : merged.value_or(BoardList())) order.push_back(entry->socialId);
        EXPECT_EQ(order, each.order);
        for (const auto& entry : merged.value_or(BoardList())) {
            // Sharing the object lets later changes of the own score show in the list. The
            // excepted case keeps the stale entry it came with, so the pointers differ there.
            if (entry->socialId == "me" && std::string(each.name) != "below the last") {
                EXPECT_EQ(entry, own) << "the own entry object itself";
            }
        }
    }
}
