/*
 * Checks the static functions that the rope and token race screens use to order participants, name
 * a leader, notice changes and copy states. Two small builders turn pairs of id and score into
 * view states, and the tests hand those straight to the functions, so no manager or clock takes
 * part. The order of the pairs matters, since a tie between bots for the lead falls to the one
 * listed first. Null states are passed as well, and have a definite answer.
 */
#include "game/races/rope/KnittingRaceRunView.h"
#include "game/races/rope/KnittingRaceSuccessView.h"
#include "game/races/token/VidEdudRunView.h"
#include "game/races/token/VidEdudSuccessView.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using RopePanel = WeeklyRaceSuccessView<KnittingRaceSuccessTraits>;
using TokenPanel = WeeklyRaceSuccessView<VidEdudSuccessTraits>;

// Participants keep the order of the pairs, which the leader tests rely on. The id "user" alone
// marks the player; with another id the tie rules in the player's favour would not apply.
KnittingRaceRunViewState Rope(std::vector<std::pair<std::string, int>> steps) {
    KnittingRaceRunViewState state;
    state.maxStep = 5;
    state.participants.emplace();
    for (const auto& [id, step] : steps) {
        KnittingRaceParticipantViewData participant;
        participant.participantId = id;
        participant.isUser = id == "user";
        participant.currentStep = step;
        participant.maxStep = 5;
        state.participants->push_back(participant);
    }
    return state;
}

// Everyone gets a badge here, so that the copying test has one to see dropped.
VidEdudRunViewState Token(std::vector<std::pair<std::string, int>> tokens) {
    VidEdudRunViewState state;
    state.participants.emplace();
    for (const auto& [id, count] : tokens) {
        VidEdudParticipantViewData participant;
        participant.participantId = id;
        participant.isUser = id == "user";
        participant.currentTokens = count;
        participant.badgeId = "badge";
        state.participants->push_back(participant);
    }
    return state;
}

/// The address of a state made for one call; it lives until the end of that call's expression.
template <class State>
const State* At(const State& state) {
    return &state;
}

// Serves the lists of both races, whose elements differ in type but share participantId. The ids
// are copied out, so the result may outlive a state made with At.
template <class List>
std::vector<std::string> Ids(const List& participants) {
    std::vector<std::string> ids;
    for (const auto& participant : participants) ids.push_back(participant.participantId);
    return ids;
}

using Ids_ = std::vector<std::string>;

TEST(WeeklyRaceViewsTest, ThePanelsOrderFromWorstToBestWithTiesToTheBotsAndIdsOrdinal) {
    // bot_10 sorts before bot_2, as the ids' characters do; a bot that ties with the player stands to the left.
    EXPECT_EQ(Ids(RopePanel::GetParticipantsOrderedWorstToBest(
                  At(Rope({{"user", 2}, {"bot_2", 1}, {"bot_10", 1}, {"bot_0", 2}, {"bot_1", 4}})))),
              (Ids_{"bot_10", "bot_2", "bot_0", "user", "bot_1"}));
    // With three equal scores the bots come first by id and the player comes last, which in this
    // order is the best place.
    EXPECT_EQ(Ids(TokenPanel::GetParticipantsOrderedWorstToBest(At(Token({{"user", 7}, {"bot_2", 7}, {"bot_10", 7}})))),
              (Ids_{"bot_10", "bot_2", "user"}));
    // A null state gives an empty list rather than a failure.
    EXPECT_TRUE(RopePanel::GetParticipantsOrderedWorstToBest(nullptr).empty());
}

TEST(WeeklyRaceViewsTest, TheTokenListOrdersMostFirstWithThePlayerAheadOnATie) {
    // The list is given out of order: 9 leads, the two at 5 are split in the player's favour
    // although bot_10 was listed later than neither bot_1 nor the player's own entry, and 3 ends
    // it.
    const VidEdudRunViewState state = Token({{"bot_2", 3}, {"user", 5}, {"bot_10", 5}, {"bot_1", 9}});
    EXPECT_EQ(Ids(VidEdudRunView::GetOrderedParticipants(&state)), (Ids_{"bot_1", "user", "bot_10", "bot_2"}));
}

TEST(WeeklyRaceViewsTest, TheLeaderIsTheFirstWithTheMostButThePlayerTakesATieFromABot) {
    EXPECT_EQ(KnittingRaceRunView::ComputeLeaderId(At(Rope({{"bot_1", 3}, {"bot_0", 3}, {"user", 1}}))), "bot_1");
    // The player takes the tie from bot_0, listed earlier, and bot_1, listed later with the same
    // 3, does not take it back.
    EXPECT_EQ(KnittingRaceRunView::ComputeLeaderId(At(Rope({{"bot_0", 3}, {"user", 3}, {"bot_1", 3}}))), "user");
    EXPECT_EQ(VidEdudRunView::ComputeLeaderId(At(Token({{"bot_0", 4}, {"user", 4}}))), "user");
    // List order decides between bots, not the id: by id bot_1 would have come first.
    EXPECT_EQ(RopePanel::ComputeLeaderId(At(Rope({{"bot_3", 2}, {"bot_1", 2}}))), "bot_3");
    EXPECT_FALSE(KnittingRaceRunView::ComputeLeaderId(nullptr));
    // A state whose participants were never made has no leader, just as a null state has none.
    EXPECT_FALSE(VidEdudRunView::ComputeLeaderId(At(VidEdudRunViewState{})));
}

TEST(WeeklyRaceViewsTest, ARankChangeIsAMoveInTheOrderAndNotAScoreAlone) {
    // A named state, because several statements use its address; one made inside At would be gone
    // after the first.
    const KnittingRaceRunViewState before = Rope({{"user", 1}, {"bot_0", 2}});
    EXPECT_FALSE(RopePanel::HasAnyRankChange(&before, At(Rope({{"user", 1}, {"bot_0", 4}}))));
    EXPECT_TRUE(RopePanel::HasAnyRankChange(&before, At(Rope({{"user", 3}, {"bot_0", 2}}))));
    // A newcomer counts as a change even though the two already there keep their places relative
    // to each other.
    EXPECT_TRUE(RopePanel::HasAnyRankChange(&before, At(Rope({{"user", 1}, {"bot_0", 2}, {"bot_1", 0}}))));
    EXPECT_TRUE(RopePanel::HasAnyRankChange(nullptr, &before));
}

TEST(WeeklyRaceViewsTest, TheTokenListMovesWhenOrderTokensOrLeaderChange) {
    const VidEdudRunViewState before = Token({{"user", 3}, {"bot_0", 2}});
    EXPECT_FALSE(VidEdudRunView::HasVisualChange(&before, &before));
    // Order and leader stay the same here, so the player's step from 3 to 4 tokens is enough by
    // itself.
    EXPECT_TRUE(VidEdudRunView::HasVisualChange(&before, At(Token({{"user", 4}, {"bot_0", 2}}))));
    EXPECT_TRUE(VidEdudRunView::HasVisualChange(&before, At(Token({{"user", 3}, {"bot_0", 5}}))));
    EXPECT_TRUE(VidEdudRunView::IsLeaderChanged(&before, At(Token({{"user", 3}, {"bot_0", 5}}))));
    EXPECT_FALSE(VidEdudRunView::IsLeaderChanged(&before, At(Token({{"user", 9}, {"bot_0", 5}}))));
    EXPECT_TRUE(VidEdudRunView::HasVisualChange(nullptr, &before));
}

TEST(WeeklyRaceViewsTest, CopiesShareNothingAndTheTokenListDropsTheBadge) {
    const KnittingRaceRunViewState rope = Rope({{"user", 1}});
    KnittingRaceRunViewState ropeCopy = KnittingRaceRunView::CloneState(rope);
    (*ropeCopy.participants)[0]->currentStep = 4;
    // The copy was written to just above; a shared participant would show 4 here.
    EXPECT_EQ((*rope.participants)[0]->currentStep, 1);
    EXPECT_EQ(ropeCopy.maxStep, 5);

    const VidEdudRunViewState token = Token({{"user", 1}});
    const VidEdudRunViewState tokenCopy = VidEdudRunView::CloneState(token);
    EXPECT_FALSE((*tokenCopy.participants)[0]->badgeId);
    EXPECT_EQ((*tokenCopy.participants)[0]->currentTokens, 1);
}

}  // namespace
}  // namespace vintral
