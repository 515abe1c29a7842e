/*
 * Compares the JSON of the social records with fixed texts, character by character. Records that
 * can be read are parsed from the text and written again, while requests with constructor
 * arguments are built here and only written. Both kinds end up as cases holding a record name, the
 * written text and the expected text, and one loop at the end compares them. A renamed, added,
 * dropped or reordered member therefore fails the case of its record.
 */
#include <gtest/gtest.h>

#include "game/social/Inbox.h"
#include "game/social/Leaderboard.h"
#include "game/social/Player.h"
#include "game/social/tournament/TournamentRecords.h"
#include "support/RecordText.h"

using namespace engine;
using namespace vintral;
using recordtext::Request;
using recordtext::RoundTrip;
using recordtext::Written;

// What the social client sends, reads and keeps on the device, to the byte: every member under its own name and in
// its place, read back into the member that writes it.
TEST(SocialRecordsTest, EveryRecordWritesWhatTheBackendAndTheDeviceRead) {
    BoardPlayer boardPlayer;
    // The leaderboard request takes a whole player but sends only its score, so 40 is the one
    // value that has to be set. The rest of the entry must not appear in the text expected for
    // that request.
    boardPlayer.score = 40;
    // A new record needs a case here: RoundTrip when the text can be read back, Written when the
    // object is built from arguments. Request completes the members it is given, which stand
    // without their braces. Order counts even between similar records: a score update is sent with
    // "social_id" first, but a listed match has "score" first. Members that hold null are written
    // as null, as "team_stat" and "team_info" show, and nested records must come back without
    // extra members, such as the sender with just a "player_name". In Player, "profile_picture"
    // and "content" are texts that contain JSON, so their quotes stay escaped.
    // TournamentAddScoreRequest adds "online":true without being given it.
    const std::vector<recordtext::Case> cases{
        RoundTrip<Player>(
            "Player",
            R"({"player_name":"Ann","country":"NL","social_id":"s1","profile_picture":"{\"avatar\":3}",)"
            R"("content":"{\"level\":88}","status":1,"badge":4,"level":88,"server_id":2,"team":{"badge":2,)"
            R"("capacity":50,"description":"","name":"Purl Jam","required_level":0,"server_id":2,"size":1,)"
            R"("team_id":"t1","team_members":[],"team_type":0,"online_count":0,"country":"","team_stat":null},)"
            R"("stats":[{"name":"Stars","stat_meta_id":"stars","schedule_id":3,"value":9}]})"),
        RoundTrip<BoardPlayer>("BoardPlayer",
                               R"({"player_name":"Bo","country":"DE","social_id":"s2","profile_picture":"p",)"
                               R"("status":0,"badge":1,"score":120,"server_id":2,"team_info":{"team_id":"t1",)"
                               R"("team_name":"Purl Jam"}})"),
        RoundTrip<ScoreEntryResponse>("ScoreEntryResponse",
                                      R"({"score":5,"status":1,"social_id":"s3","player_name":"Cy",)"
                                      R"("profile_picture":"p","team_id":"t2","team_name":"Cable Club"})"),
        RoundTrip<MarkAsReadRequest>("MarkAsReadRequest", Request(R"("id":17)")),
        RoundTrip<InboxResponse>("InboxResponse",
                                 R"({"items":[{"id":17,"owner_social_id":"s1","sender_social_id":"s2",)"
                                 R"("sender_player_info":{"player_name":"Bo"},"metadata":"gift",)"
                                 R"("created_at":"2026-03-10T08:00:00Z"}]})"),
        Written("LeaderboardPlayerRequest", LeaderboardPlayerRequest(7, boardPlayer, "incr"),
                Request(R"("leaderboard_id":7,"score":40,"operation":"incr")")),
        RoundTrip<LeaderboardConfigResponse>("LeaderboardConfigResponse", R"({"global_leaderboard_id":3})"),

        RoundTrip<TournamentsResponse>(
            "TournamentsResponse",
            R"({"server_time":1773100000,"tournaments":[{"id":5,"schedule_id":9,"start_date":1773000000,)"
            R"("end_date":1773600000,"state":1}]})"),
        RoundTrip<MyTournamentsResponse>("MyTournamentsResponse",
                                         R"({"tournaments":[{"tournament_id":5,"schedule_id":9}]})"),
        RoundTrip<MyTournamentResultsResponse>("MyTournamentResultsResponse", R"({"tournaments":null})"),
        Written("TournamentRequest", TournamentRequest(5, 9), Request(R"("tournament_id":5,"schedule_id":9)")),
        Written("TournamentJoinRequest", TournamentJoinRequest(5, 9, 2),
                Request(R"("tournament_id":5,"schedule_id":9,"segment_id":2)")),
        Written("TournamentAddScoreRequest", TournamentAddScoreRequest(5, 9, 30, 1773100000),
                Request(R"("tournament_id":5,"schedule_id":9,"score":30,"online":true,"date":1773100000)")),
        Written("TournamentAddScoresRequest", TournamentAddScoresRequest(5, 9, {PlayerScore(12, 1773100000, false)}),
                Request(R"("tournament_id":5,"schedule_id":9,"player_scores":[{"score":12,"date":1773100000,)"
                        R"("online":false}])")),
        Written("TournamentAddMatchRequest", TournamentAddMatchRequest(5, 9, {ScoreUpdate("s2", 3)}),
                Request(R"("tournament_id":5,"schedule_id":9,"score_updates":[{"social_id":"s2","score":3}])")),
        Written("TournamentFinishRequest", TournamentFinishRequest(5, 9),
                Request(R"("tournament_id":5,"schedule_id":9)")),
        Written("TournamentRefreshRequest", TournamentRefreshRequest(5, 9),
                Request(R"("tournament_id":5,"schedule_id":9)")),
        RoundTrip<TournamentBoardResponse>(
            "TournamentBoardResponse",
            R"({"board_players":[{"player_name":"Ann","country":"NL","social_id":"s1","profile_picture":"",)"
            R"("status":0,"badge":0,"score":3,"server_id":0,"team_info":null}]})"),
        RoundTrip<TournamentJoinResponse>("TournamentJoinResponse", R"({"board_players":[]})"),
        RoundTrip<TournamentAddScoreResponse>("TournamentAddScoreResponse", R"({"added_score":30})"),
        RoundTrip<TournamentBulkAddScoresResponse>("TournamentBulkAddScoresResponse", R"({"added_score":12})"),
        RoundTrip<TournamentListMatchesResponse>(
            "TournamentListMatchesResponse",
            R"({"matches":[{"game_id":1,"server_id":2,"tournament_id":5,"schedule_id":9,"metadata":"m",)"
            R"("score_updates":[{"score":3,"social_id":"s2","player_info":{"player_name":"Bo",)"
            R"("profile_picture":"p","status":1,"badge":2,"country":"DE","level":30}}],)"
            R"("created_at":"2026-03-10T08:00:00Z"}]})"),
        RoundTrip<TournamentStatesRequest>("TournamentStatesRequest",
                                           R"({"tournament_schedule_ids":[{"tournament_id":5,"schedule_id":9}]})"),
        RoundTrip<TournamentStatesResponse>(
            "TournamentStatesResponse",
            R"({"tournament_states":[{"tournament_id":5,"schedule_id":9,"start_date":1773000000,)"
            R"("end_date":1773600000,"state":2}]})"),
        RoundTrip<TournamentInitResponse>("TournamentInitResponse",
                                          R"({"tournaments":[{"id":5}],"player_tournaments":null})"),
    };
    // The comparison is on text and not on parsed JSON, so {"a":1,"b":null} and {"a":1} count as
    // different, and so do two orders of the same members. EXPECT lets the loop go on after a
    // mismatch, and the record name in the message tells which case it was, so one run shows every
    // record that changed.
    for (const recordtext::Case& wire : cases) EXPECT_EQ(wire.written, wire.text) << wire.record;
}
