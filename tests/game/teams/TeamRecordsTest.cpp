/*
 * Checks the team, war and chat records on their own, without a backend: how they are written as
 * JSON, how they are read back, and the few rules they compute themselves. Requests go through
 * ToJsonValue and replies through FromJson, which keeps defaults for missing members and throws
 * JsonError for a value of the wrong kind. The last test ties both directions together by reading
 * a text into a record and comparing what the record writes with the same text. Names, member
 * order and the choice between null and omission are thus part of what is fixed here, so a change
 * to a record's members usually needs a change to its text below.
 */
#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "game/teams/chat/ChatMessage.h"
#include "game/teams/chat/ChatPayloads.h"
#include "game/teams/model/CoopEventResponses.h"
#include "game/teams/model/PlayerTopStat.h"
#include "game/teams/model/TeamRequests.h"
#include "game/teams/model/TeamResponses.h"
#include "game/teams/model/WarResponses.h"
#include "support/RecordText.h"

using namespace engine;
using namespace vintral;

TEST(TeamRecordsTest, RequestsWriteEveryMemberNullsTooAndTheStatOperationAsText) {
    CreateTeamRequest create;
    create.Name = "Purl Jam";
    const Json created = ToJsonValue(create);
    // Find tells a missing member from one that is null, which indexing followed by IsNull would
    // not show clearly. An unset description must be present and null.
    ASSERT_NE(created.Find("description"), nullptr);
    EXPECT_TRUE(created["description"].IsNull());
    EXPECT_EQ(created["capacity"].AsInt(), 0);
    // The test never sets request_id, so a positive number shows that a new request brings its
    // own. The fallback of 0 makes a missing or non-numeric value fail the comparison instead of
    // throwing.
    EXPECT_GT(created["request_id"].AsLong().value_or(0), 0);

    // These requests add no members of their own, so what they write is just the common part. The
    // temporaries live in the braced list, which lasts as long as the loop.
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
    // The cast makes a value outside the named operations. Writing has to throw, because the
    // operation goes out as text and there is no text for 7.
    update.Op = static_cast<StatOp>(7);
    EXPECT_THROW(ToJsonValue(update), std::out_of_range) << "an unknown operation is never sent";

    // The team id is deliberately left unset: it must be written as null next to the war id and
    // not take a value from it.
    TeamWarPhaseRankingRequest ranking;
    ranking.TeamWarId = "w1";
    ranking.Phase = 2;
    const Json rankingJson = ToJsonValue(ranking);
    EXPECT_TRUE(rankingJson["team_id"].IsNull());
    EXPECT_EQ(rankingJson["team_war_id"].AsText(), "w1");
}

TEST(TeamRecordsTest, TheStatOperationReadsSetOnlyFromItsExactText) {
    // The comparison is exact and has no failure path: "SET" in capitals, a number, null and a
    // missing member all read as Incr. A misspelt operation is therefore read as an increment
    // without any error.
    const std::vector<std::pair<const char*, StatOp>> cases{
        {R"({"op":"set"})", StatOp::Set}, {R"({"op":"SET"})", StatOp::Incr}, {R"({"op":"incr"})", StatOp::Incr},
        {R"({"op":1})", StatOp::Incr},    {R"({"op":null})", StatOp::Incr},  {R"({})", StatOp::Incr},
    };
    for (const auto& [text, op] : cases) EXPECT_EQ(FromJson<UpdateStatRequest>(text)->Op, op) << text;
}

TEST(TeamRecordsTest, RepliesKeepDefaultsForWhatIsLeftOutAndFailOnAWrongKind) {
    // One reply shows several rules at once: an unknown member is skipped with its whole array, a
    // null team_stat leaves the pointer null, and the absent member list stays empty.
    const TeamResponse team =
        FromJson<TeamResponse>(R"({"team_id":"t1","capacity":0,"extra":[1,2],"team_stat":null})").value();
    EXPECT_TRUE(team.TeamMembers.empty());
    EXPECT_EQ(team.TeamStat, nullptr);
    EXPECT_EQ(team.TeamId, "t1");
    // The arrow reaches the list inside the returned value, so this asserts an empty list that was
    // read, as distinct from no value at all.
    EXPECT_TRUE(FromJson<TeamsListResponse>("[]")->empty());
    // Defaults apply to what is absent, not to what is wrong. A text where a number belongs
    // throws, and so does an object where a list of teams is expected.
    EXPECT_THROW(FromJson<TeamResponse>(R"({"capacity":"many"})"), JsonError);
    EXPECT_THROW(FromJson<TeamsListResponse>(R"({"team_id":"t1"})"), JsonError);

    const TeamCoopEventResponse event =
        FromJson<TeamCoopEventResponse>(R"({"id":7,"members":[{"social_id":"s1","score":3}]})").value();
    // The JSON name is "members" while the record's member is EventMembers, so this also guards
    // the mapping between the two names.
    ASSERT_EQ(event.EventMembers.size(), 1u);
    EXPECT_EQ(event.EventMembers[0].Score, 3);
}

TEST(TeamRecordsTest, AWarIsFinishedByAnyOutcomeButUnfinishedAndItsDatesReadAsUtc) {
    // The outcome is compared with its case, so "Unfinished" with a capital counts as an outcome
    // like "won" and ends the war. No list of known outcomes is consulted; a new word from the
    // backend means finished.
    const std::vector<std::pair<const char*, bool>> outcomes{
        {"unfinished", false}, {"", false}, {"won", true}, {"Unfinished", true}};
    for (const auto& [outcome, finished] : outcomes) {
        WarState state;
        state.Outcome = outcome;
        EXPECT_EQ(state.IsFinished(), finished) << outcome;
    }
    // A null outcome must not count as a result, and reading it must not throw either.
    EXPECT_FALSE(FromJson<WarState>(R"({"outcome":null})")->IsFinished());

    // The three spellings below name one instant: with a Z, without any zone, which is taken as
    // UTC, and with an offset, where 21:30 at +03:00 is 18:30 UTC. Comparing ticks ignores the
    // kind, so the kind is checked separately.
    const DateTime instant = DateTime::Utc(2026, 3, 14, 18, 30);
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T18:30:00Z").Ticks(), instant.Ticks());
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T18:30:00").Ticks(), instant.Ticks());
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T21:30:00+03:00").Ticks(), instant.Ticks());
    EXPECT_EQ(WarState::ParseUtc("2026-03-14T18:30:00Z").Kind(), DateKind::Utc);
    // A text that is no date gives tick 0 instead of an exception. Callers can take 0 as the sign
    // for no usable date, and a start date that was never set reads the same way.
    EXPECT_EQ(WarState::ParseUtc("no date").Ticks(), 0);
    WarState state;
    state.EndDate = "2026-03-14T18:30:00Z";
    EXPECT_EQ(state.EndDateUtc().Ticks(), instant.Ticks());
    EXPECT_EQ(state.StartDateUtc().Ticks(), 0);
    // The UTC dates are computed from the stored texts on request. They must not turn up as
    // members of the written record.
    EXPECT_EQ(ToJsonValue(state).Find("EndDateUtc"), nullptr);
}

TEST(TeamRecordsTest, ChatMessagesStartEmptyAndOnlyTheirOwnMarksChange) {
    HelpMessage help(5);
    EXPECT_EQ(help.Type, ChatMessageType::HELP);
    EXPECT_EQ(help.Max, 5);
    EXPECT_EQ(help.Received, 0);
    EXPECT_TRUE(help.Senders.empty());
    EXPECT_FALSE(help.IsHelpedByMe());
    // Helping sets a mark for the own player and nothing else. Calling it twice leaves the mark
    // set, and Received stays 0, so the count has to be updated separately by whoever holds the
    // message.
    help.Help();
    help.Help();
    EXPECT_TRUE(help.IsHelpedByMe());
    EXPECT_EQ(help.Received, 0);

    RewardMessage reward;
    EXPECT_EQ(reward.Type, ChatMessageType::REWARD);
    EXPECT_EQ(reward.MaxReceiver, 0);
    EXPECT_FALSE(reward.IsClaimedByMe());
    // Claiming follows the same rule as helping: the own mark changes, while the list of receivers
    // is left as it was.
    reward.Claim();
    EXPECT_TRUE(reward.IsClaimedByMe());
    EXPECT_TRUE(reward.Receivers.empty());

    // Acceptance counts as automatic as long as SocialId, the one who accepted, is unset. Setting
    // only the target keeps it so; naming an accepter ends it, even when both ids are "s2",
    // because the two are not compared.
    JoinAcceptMessage accept;
    accept.TargetSocialId = "s2";
    EXPECT_TRUE(accept.AutoAccepted());
    accept.SocialId = "s2";
    EXPECT_FALSE(accept.AutoAccepted()) << "named, even as the joiner";
    EXPECT_EQ(MemberRoleUpdatedMessage().Type, ChatMessageType::MEMBER_ROLE_UPDATED);
    EXPECT_EQ(KickMessage().Type, ChatMessageType::KICK);
}

// What the game sends the backend and reads from it, and what the chat keeps in its history, to the byte: every
// member under its own name and in its place. A record reads each one back into the member that writes it.
TEST(TeamRecordsTest, EveryRecordWritesBackWhatItReadsByteForByte) {
    // Each case pairs a record type with the exact text it must reproduce. For requests the
    // literal holds just the record's own members, and recordtext::Request supplies the common
    // ones; a request without any passes an empty text. The texts also fix how unset members are
    // written: NewMessagePayload keeps "body":null, whereas GrantRewardPayload omits reward_id,
    // HistoryRequestedPayload omits from_message_id, and the second history message has no
    // deleted_at. A chat payload likewise writes just the kinds that are set, such as text_message
    // alone.
    const std::vector<recordtext::Case> cases{
        recordtext::RoundTrip<SuggestTeamsRequest>("SuggestTeamsRequest", recordtext::Request(R"("level":42)")),
        recordtext::RoundTrip<SearchTeamsRequest>("SearchTeamsRequest", recordtext::Request(R"("search":"purl")")),
        recordtext::RoundTrip<GetTeamRequest>("GetTeamRequest", recordtext::Request(R"("team_id":"t1")")),
        recordtext::RoundTrip<CreateTeamRequest>(
            "CreateTeamRequest",
            recordtext::Request(R"("badge":3,"capacity":50,"name":"Purl Jam","required_level":20,"team_type":1,)"
                                R"("description":null)")),
        recordtext::RoundTrip<UpdateTeamRequest>(
            "UpdateTeamRequest",
            recordtext::Request(R"("badge":4,"capacity":40,"description":"Knit on","name":null,"required_level":9,)"
                                R"("team_type":0)")),
        recordtext::RoundTrip<JoinTeamRequest>("JoinTeamRequest", recordtext::Request(R"("team_id":null)")),
        recordtext::RoundTrip<LeaveTeamRequest>("LeaveTeamRequest", recordtext::Request("")),
        recordtext::RoundTrip<TargetMemberRequest>("TargetMemberRequest",
                                                   recordtext::Request(R"("target_social_id":"s2")")),
        recordtext::RoundTrip<KickMemberRequest>("KickMemberRequest",
                                                 recordtext::Request(R"("target_social_id":"s3")")),
        recordtext::RoundTrip<JoinRequestsRequest>("JoinRequestsRequest", recordtext::Request("")),
        recordtext::RoundTrip<PlayerJoinRequestsRequest>("PlayerJoinRequestsRequest", recordtext::Request("")),
        recordtext::RoundTrip<IncrementStatRequest>("IncrementStatRequest",
                                                    recordtext::Request(R"("incr_val":5,"stat_meta_id":"helps")")),
        recordtext::RoundTrip<UpdateStatRequest>("UpdateStatRequest",
                                                 recordtext::Request(R"("stat_meta_id":"stars","op":"set","val":77)")),
        recordtext::RoundTrip<TopStatRequest>("TopStatRequest",
                                              recordtext::Request(R"("stat_meta_id":"stars","limit":25)")),
        recordtext::RoundTrip<TeamCoopEventRequest>("TeamCoopEventRequest",
                                                    recordtext::Request(R"("coop_event_id":6)")),
        recordtext::RoundTrip<TeamCoopEventIncrementRequest>("TeamCoopEventIncrementRequest",
                                                             recordtext::Request(R"("coop_event_id":6,"score":12)")),
        recordtext::RoundTrip<TeamCoopEventSetClaimedRequest>(
            "TeamCoopEventSetClaimedRequest",
            recordtext::Request(R"("coop_event_id":6,"reward_id":2,"schedule_id":31)")),
        recordtext::RoundTrip<TeamCoopEventCheckRewardsRequest>("TeamCoopEventCheckRewardsRequest",
                                                                recordtext::Request("")),
        recordtext::RoundTrip<TeamWarRequest>("TeamWarRequest", recordtext::Request(R"("team_war_id":"w1")")),
        recordtext::RoundTrip<TeamWarRankingRequest>("TeamWarRankingRequest",
                                                     recordtext::Request(R"("team_war_id":"w1","team_id":"t1")")),
        recordtext::RoundTrip<TeamWarPhaseRankingRequest>(
            "TeamWarPhaseRankingRequest", recordtext::Request(R"("team_war_id":"w1","team_id":null,"phase":2)")),
        recordtext::RoundTrip<TeamWarAddScoreRequest>(
            "TeamWarAddScoreRequest", recordtext::Request(R"("team_war_id":"w2","score":900,"phase":1)")),

        recordtext::RoundTrip<TeamResponse>(
            "TeamResponse",
            R"({"badge":2,"capacity":50,"description":"d","name":"Purl Jam","required_level":10,"server_id":3,"size":1,)"
            R"("team_id":"t1","team_members":[{"helps":4,"player_info":{"player_name":"Ann","profile_picture":"p7",)"
            R"("status":1,"badge":5,"country":"NL","level":88,"is_online":true,"last_seen":1767225600},"role":2,)"
            R"("score":30,"score_2":31,"social_id":"s1","team_id":"t1","status":0,"stats":[{"name":"Stars",)"
            R"("stat_meta_id":"stars","schedule_id":12,"value":400}]}],"team_type":1,"online_count":1,"country":"NL",)"
            R"("team_stat":{"previous_stats":[{"id":"o1","name":"Old","description":"gone","value":3,"goal":10,)"
            R"("end_date":1767000000}],"current_stats":[]}})"),
        recordtext::RoundTrip<TeamTopStatEntry>(
            "TeamTopStatEntry",
            R"({"name":"Top","stat_meta_id":"stars","schedule_id":4,"dimension":"team","value":91,"team":null})"),
        recordtext::RoundTrip<PlayerTopStatEntry>(
            "PlayerTopStatEntry",
            R"({"name":"Top","stat_meta_id":"helps","schedule_id":5,"dimension":"player","value":19,"player":null})"),
        recordtext::RoundTrip<TeamCoopEventResponse>(
            "TeamCoopEventResponse",
            R"({"id":7,"name":"Bee","description":"All hands","total_score":120,"end_date":1767300000,"members":)"
            R"([{"social_id":"s1","score":60,"player_info":null}],"rewards":[{"reward_id":1,"goal":100,"claimed":true}],)"
            R"("schedule_id":8})"),
        recordtext::RoundTrip<TeamWarStateResponse>(
            "TeamWarStateResponse",
            R"({"state":{"end_date":"2026-03-14T18:30:00Z","phase_1_start_date":"2026-03-10T18:30:00Z","my_team_id":)"
            R"("t1","enemy_team_id":"t2","phases":[{"phase":1,"phase_ends_at":"2026-03-11T18:30:00Z","mine":)"
            R"({"team_id":"t1","phase_score":50,"mvp_social_id":"s1"},"enemy":null}],"outcome":"unfinished"}})"),
        recordtext::RoundTrip<TeamWarRankingResponse>(
            "TeamWarRankingResponse",
            R"({"ranking":{"board":[{"social_id":"s1","score":70},{"social_id":"s2","score":60}]}})"),

        recordtext::RoundTrip<IncomingMessageWrapper>(
            "IncomingMessageWrapper", R"({"id":"e1","type":"acked","channel":"team:t1","payload":{"any":[1,2]}})"),
        recordtext::RoundTrip<AckPayloadWrapper>(
            "AckPayloadWrapper", R"({"payload_type":"history_delivered","payload":null,"source_event_id":"e0"})"),
        recordtext::RoundTrip<DeniedPayload>("DeniedPayload", R"({"reason":"muted","source_event_id":"e2"})"),
        recordtext::RoundTrip<DeletedMessagePayload>("DeletedMessagePayload", R"({"id":"m9"})"),
        recordtext::RoundTrip<HistoryDeliveredPayload>(
            "HistoryDeliveredPayload",
            R"({"messages":[{"id":"m1","sender":"s1","sender_name":"Ann","sender_profile_picture":"p7",)"
            R"("sender_status":1,"sender_badge":5,"sender_level":88,"payload_type":"help_request","payload":)"
            R"({"help_request":{"requested":5,"received":2,"senders":["s2","s3"]}},"created_at":100,"updated_at":101,)"
            R"("version":2,"deleted_at":102},{"id":"m2","sender":"s2","sender_name":"Bo","sender_profile_picture":"",)"
            R"("sender_status":0,"sender_badge":0,"sender_level":3,"payload_type":"text_message","payload":)"
            R"({"text_message":"hi"},"created_at":200,"updated_at":200,"version":1}],"has_more":true})"),
        recordtext::RoundTrip<MessagePayload>(
            "MessagePayload",
            R"({"reward":{"reward_id":"r1","max_receiver":5,"receivers":["s1"]},"join_request":{"social_id":"s4",)"
            R"("player_name":"Cy","profile_picture":"p1"},"join_accept":{"social_id":"s1","player_name":"Ann",)"
            R"("profile_picture":"p7","target_social_id":"s4","target_player_name":"Cy","target_profile_picture":"p1"},)"
            R"("join_reject":{"social_id":"s1","player_name":"Ann","profile_picture":"p7","target_social_id":"s5",)"
            R"("target_player_name":"Di","target_profile_picture":"p2"},"kick":{"social_id":"s1","player_name":"Ann",)"
            R"("profile_picture":"p7","target_social_id":"s6","target_player_name":"Ed","target_profile_picture":"p3"},)"
            R"("member_left":{"social_id":"s7","player_name":"Flo","profile_picture":"p4","team_id":"t1"},)"
            R"("member_role_updated":{"social_id":"s1","player_name":"Ann","profile_picture":"p7","target_social_id":)"
            R"("s2","target_player_name":"Bo","target_profile_picture":"","team_id":"t1","old_role":0,"new_role":1}})"),
        recordtext::RoundTrip<NewMessagePayload>("NewMessagePayload", R"({"body":"hello"})"),
        recordtext::RoundTrip<NewMessagePayload>("NewMessagePayload without a body", R"({"body":null})"),
        recordtext::RoundTrip<RequestHelpPayload>("RequestHelpPayload", R"({"requested":5})"),
        recordtext::RoundTrip<GrantRewardPayload>("GrantRewardPayload", R"({"max_receiver":3,"reward_id":"r2"})"),
        recordtext::RoundTrip<GrantRewardPayload>("GrantRewardPayload without a reward", R"({"max_receiver":3})"),
        recordtext::RoundTrip<TargetMessagePayload>("TargetMessagePayload", R"({"target_message_id":"m1"})"),
        recordtext::RoundTrip<HistoryRequestedPayload>("HistoryRequestedPayload",
                                                       R"({"from_message_id":"m1","limit":30,"request_id":"q1"})"),
        recordtext::RoundTrip<HistoryRequestedPayload>("HistoryRequestedPayload from the newest",
                                                       R"({"limit":30,"request_id":"q2"})"),
    };
    // This is a plain text comparison, so a member that is renamed, moved, dropped or written as
    // null instead of omitted shows up as a difference. The expectation is not fatal, so one run
    // lists each record that differs, by name. The records were already read and written while the
    // list was built, so a text that cannot be read ends the test before this loop.
    for (const recordtext::Case& wire : cases) EXPECT_EQ(wire.written, wire.text) << wire.record;
}
