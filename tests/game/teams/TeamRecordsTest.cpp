#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "game/teams/chat/ChatMessage.h"
#include "game/teams/model/CoopEventResponses.h"
#include "game/teams/model/TeamRequests.h"
#include "game/teams/model/TeamResponses.h"
#include "game/teams/model/WarResponses.h"

using namespace engine;
using namespace vintral;

TEST(TeamRecordsTest, RequestsWriteEveryMemberNullsTooAndTheStatOperationAsText) {
    CreateTeamRequest create;
    create.Name = "Purl Jam";
    const Json created = ToJsonValue(create);
    ASSERT_NE(created.Find("description"), nullptr);
    EXPECT_TRUE(created["description"].IsNull());
    EXPECT_EQ(created["capacity"].AsInt(), 0);
    EXPECT_GT(created["request_id"].AsLong().value_or(0), 0);

    for (const Json& bare : {ToJsonValue(LeaveTeamRequest()), ToJsonValue(JoinRequestsRequest()),
                             ToJsonValue(TeamCoopEventCheckRewardsRequest())}) {
        EXPECT_GT(bare["request_id"].AsLong().value_or(0), 0);
        EXPECT_NE(bare.Find("user_id"), nullptr) << "the SDK's common members ride along";
    }

    UpdateStatRequest update;
    update.Op = StatOp::Set;
    update.Val = 5;
    EXPECT_EQ(ToJsonValue(update)["op"].AsText(), "set");
    EXPECT_EQ(ToJsonValue(update)["val"].AsLong(), 5);
    update.Op = StatOp::Incr;
    EXPECT_EQ(ToJsonValue(update)["op"].AsText(), "incr");
    update.Op = static_cast<StatOp>(7);
    EXPECT_THROW(ToJsonValue(update), std::out_of_range) << "an unknown operation is never sent";

    TeamWarPhaseRankingRequest ranking;
    ranking.TeamWarId = "w1";
    ranking.Phase = 2;
    const Json rankingJson = ToJsonValue(ranking);
    EXPECT_TRUE(rankingJson["team_id"].IsNull());
    EXPECT_EQ(rankingJson["team_war_id"].AsText(), "w1");
}

TEST(TeamRecordsTest, TheStatOperationReadsSetOnlyFromItsExactText) {
    const std::vector<std::pair<const char*, StatOp>> cases{
        {R"({"op":"set"})", StatOp::Set}, {R"({"op":"SET"})", StatOp::Incr}, {R"({"op":"incr"})", StatOp::Incr},
        {R"({"op":1})", StatOp::Incr},    {R"({"op":null})", StatOp::Incr},  {R"({})", StatOp::Incr},
    };
    for (const auto& [text, op] : cases) EXPECT_EQ(FromJson<UpdateStatRequest>(text)->Op, op) << text;
}

TEST(TeamRecordsTest, RepliesKeepDefaultsForWhatIsLeftOutAndFailOnAWrongKind) {
    const TeamResponse team =
        FromJson<TeamResponse>(R"({"team_id":"t1","capacity":0,"extra":[1,2],"team_stat":null})").value();
    EXPECT_TRUE(team.TeamMembers.empty());
    EXPECT_EQ(team.TeamStat, nullptr);
    EXPECT_EQ(team.TeamId, "t1");
    EXPECT_TRUE(FromJson<TeamsListResponse>("[]")->empty());
    EXPECT_THROW(FromJson<TeamResponse>(R"({"capacity":"many"})"), JsonError);
    EXPECT_THROW(FromJson<TeamsListResponse>(R"({"team_id":"t1"})"), JsonError);

    const TeamCoopEventResponse event =
        FromJson<TeamCoopEventResponse>(R"({"id":7,"members":[{"social_id":"s1","score":3}]})").value();
    ASSERT_EQ(event.EventMembers.size(), 1u);
    EXPECT_EQ(event.EventMembers[0].Score, 3);
}

TEST(TeamRecordsTest, AWarIsFinishedByAnyOutcomeButUnfinishedAndItsDatesReadAsUtc) {
    const std::vector<std::pair<const char*, bool>> outcomes{
        {"unfinished", false}, {"", false}, {"won", true}, {"Unfinished", true}};
    for (const auto& [outcome, finished] : outcomes) {
        WarState state;
        state.Outcome = outcome;
        EXPECT_EQ(state.IsFinished(), finished) << outcome;
    }
    EXPECT_FALSE(FromJson<WarState>(R"({"outcome":null})")->IsFinished());

    const DateTime instant = DateTime::Utc(2026, 3, 14, 18, 30);
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T18:30:00Z").Ticks(), instant.Ticks());
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T18:30:00").Ticks(), instant.Ticks());
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T21:30:00+03:00").Ticks(), instant.Ticks());
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T18:30:00Z").Kind(), DateKind::Utc);
    EXPECT_EQ(WarState::ParseUtc("no date").Ticks(), 0);
    WarState state;
    state.EndDate = "2026-03-14T18:30:00Z";
    EXPECT_EQ(state.EndDateUtc().Ticks(), instant.Ticks());
    EXPECT_EQ(state.StartDateUtc().Ticks(), 0);
    EXPECT_EQ(ToJsonValue(state).Find("EndDateUtc"), nullptr);
}

TEST(TeamRecordsTest, ChatMessagesStartEmptyAndOnlyTheirOwnMarksChange) {
    HelpMessage help(5);
    EXPECT_EQ(help.Type, ChatMessageType::HELP);
    EXPECT_EQ(help.Max, 5);
    EXPECT_EQ(help.Received, 0);
    EXPECT_TRUE(help.Senders.empty());
    EXPECT_FALSE(help.IsHelpedByMe());
    help.Help();
    help.Help();
    EXPECT_TRUE(help.IsHelpedByMe());
    EXPECT_EQ(help.Received, 0);

    RewardMessage reward;
    EXPECT_EQ(reward.Type, ChatMessageType::REWARD);
    EXPECT_EQ(reward.MaxReceiver, 0);
    EXPECT_FALSE(reward.IsClaimedByMe());
    reward.Claim();
    EXPECT_TRUE(reward.IsClaimedByMe());
    EXPECT_TRUE(reward.Receivers.empty());

    JoinAcceptMessage accept;
    accept.TargetSocialId = "s2";
    EXPECT_TRUE(accept.AutoAccepted());
    accept.SocialId = "s2";
    EXPECT_FALSE(accept.AutoAccepted()) << "named, even as the joiner";
    EXPECT_EQ(MemberRoleUpdatedMessage().Type, ChatMessageType::MEMBER_ROLE_UPDATED);
    EXPECT_EQ(KickMessage().Type, ChatMessageType::KICK);
}
