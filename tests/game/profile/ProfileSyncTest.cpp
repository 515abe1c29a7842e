/*
 * Runs the profile, the level figures and the social manager against a test backend and compares
 * what the device holds with what the backend has stored. Start builds the managers and waits for
 * the social client, Drain gives requests time to finish, and OnBackend fetches the player again
 * so that no local copy is compared with itself. Some tests wrap the embedded server to watch or
 * delay requests, others talk to a separate backend process that can be killed and started again.
 * The last test needs no app and covers how a profile is built from backend data.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/social/Social.h"
#include "game/social/SocialManager.h"
#include "support/BackendProcess.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;

namespace {

/// The profile's side of the game: the figures, the profile and the social manager, which starts the social client.
class ProfileSyncTest : public SocialAppTest {
protected:
    // Waits for the client to be initialized, since the tests go on to read the current social
    // profile through a pointer.
    void Start() {
        Node::Create("remote").Add<RemoteManager>();
        Node::Create("stats").Add<PlayerInGameStatsManager>();
        Node::Create("profile").Add<PlayerProfile>();
        Node::Create("social").Add<SocialManager>();
        Settle([] { return Social().IsInitialized(); });
    }

    static SocialManager& Social() { return *SocialManager::Instance(); }

    /// The backend's record of the own player, fetched anew.
    SocialUserProfile OnBackend() {
        // Stays empty until the answer comes, which tells a fetched profile from none. An
        // unanswered fetch returns an empty profile, so the caller's comparison fails instead of
        // the access.
        std::optional<SocialUserProfile> fetched;
        const std::string id = Social().CurrentSocialUserProfile()->SocialId;
        Social().GetProfileBySocialId(id, [&](const SocialUserProfile& profile) { fetched = profile; }, {});
        Settle([&] { return fetched.has_value(); });
        return fetched.value_or(SocialUserProfile());
    }

    /// Lets the requests on their way be answered.
    void Drain() {
        // Thirty frames with 2 ms between them take at least 60 ms of real time. The pause matters
        // for a backend in another process, which does not advance with the frames.
        for (int step = 0; step < 30; ++step) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

}  // namespace

TEST_F(ProfileSyncTest, TheFirstStartNamesThePlayerOnTheBackend) {
    Start();
    const std::string name = PlayerData::ProfileUsername.Get();
    ASSERT_TRUE(name.starts_with("Player_")) << name;
    // "Player_" has seven characters, so the rest from index 7 is the number. Its range is 10000
    // to 99998, as the upper bound is excluded.
    const int number = std::stoi(name.substr(7));
    EXPECT_GE(number, 10000);
    EXPECT_LT(number, 99999);
    Drain();
    EXPECT_EQ(OnBackend().Username, name);
    EXPECT_TRUE(PlayerData::IsPlayerProfileSyncedWithSocialManager.Get());
}

TEST_F(ProfileSyncTest, TheFirstStartNamesThePlayerOverRealHttp) {
    BackendProcess served(dataDir / "served.db");
    // The app has to point at the served address before Start, as the social client starts there.
    Relaunch(served.url);
    Start();
    Drain();
    EXPECT_EQ(OnBackend().Username, PlayerData::ProfileUsername.Get());
}

TEST_F(ProfileSyncTest, ChangesGoOneAtATimeEachOnTheRecordOfTheOneBefore) {
    Start();
    Drain();
    // Every save of the player that reaches the backend, in order.
    std::vector<Json> saves;
    // Installed after the first start has drained, so the save that names the player is not
    // recorded. The request is still passed to the same server, and a body that does not parse is
    // kept as an empty entry so that the count stays right.
    http::Embed(Url, [this, &saves](const http::Request& request) {
        if (request.url.ends_with("/player/save")) saves.push_back(Json::TryParse(request.body).value_or(Json()));
        return server->Handle(request);
    });
    std::vector<std::string> answered;
    // The three changes are made without waiting in between, so they have to queue up behind each
    // other.
    Social().UpdateUsername("Ada", [&] { answered.push_back("name"); }, {});
    Social().UpdateAvatar(3, [&] { answered.push_back("avatar"); }, {});
    Social().UpdateAvatarFrame(2, [&] { answered.push_back("frame"); }, {});
    Settle([&] { return answered.size() == 3; });
    EXPECT_EQ(answered, (std::vector<std::string>{"name", "avatar", "frame"}));
    ASSERT_EQ(saves.size(), 3u);
    // Sent together, the later saves would have been made from the record before the first answer.
    EXPECT_EQ(saves[1]["player_name"].AsText(), "Ada");
    EXPECT_EQ(saves[2]["player_name"].AsText(), "Ada");
    // The picture is JSON text inside a text member, so the avatar is looked for as a piece of
    // that text.
    EXPECT_NE(saves[2]["profile_picture"].AsText().find("\"avatarId\":3"), std::string::npos);
    const SocialUserProfile held = OnBackend();
    EXPECT_EQ(held.Username, "Ada");
    EXPECT_EQ(held.AvatarId, 3);
    EXPECT_EQ(held.FrameId, 2);

    // Refusals need no backend.
    std::string error;
    // The error is read right after the call, without a frame in between: the refusal has to come
    // before the call returns. Blanks count as an empty name.
    Social().UpdateUsername("   ", {}, [&](const std::string& text) { error = text; });
    EXPECT_EQ(error, "Username cannot be empty.");
    Social().UpdateAvatar(-1, {}, [&](const std::string& text) { error = text; });
    EXPECT_EQ(error, "AvatarIndex cannot be negative.");
}

TEST_F(ProfileSyncTest, AChangeWithNoAnswerLetsTheNextGoAfterThirtySeconds) {
    Start();
    Drain();
    int saves = 0;
    http::Embed(Url, [this, &saves](const http::Request& request) {
        if (request.url.ends_with("/player/save")) ++saves;
        return server->Handle(request);
    });
    // An answer after 45 s comes later than the 30 s for which the next change waits.
    http::SimulateLatency(45);
    int answered = 0;
    Social().UpdateUsername("Ada", [&] { ++answered; }, {});
    Social().UpdateAvatar(3, [&] { ++answered; }, {});
    Wait(29);
    EXPECT_EQ(saves, 1) << "the second waits for the first";
    Wait(2);
    EXPECT_EQ(saves, 2) << "the first has had no answer for 30 s";
    // The first answer is due 45 s after the start and the second about 75 s after it, as that
    // save left at about 30 s. The waits add up to 76 s, enough for both.
    Wait(45);
    http::SimulateLatency(0);
    EXPECT_EQ(answered, 2) << "a late answer still reaches its caller";
}

TEST_F(ProfileSyncTest, AChangeMadeWhileTheBackendIsDownReachesItWhenItIsBack) {
    // Held by pointer so that the process can be replaced by a second one on the same database
    // file.
    auto served = std::make_unique<BackendProcess>(dataDir / "served.db");
    Relaunch(served->url);
    Start();
    Drain();
    const std::string id = Social().CurrentSocialUserProfile()->SocialId;

    // SIGKILL cannot be handled, so the process gets no chance to write anything on its way out.
    served->Stop(SIGKILL);
    bool failed = false;
    PlayerProfile::Instance()->TrySaveChanges("Grace", 4, -1, {}, 5, {}, [&](const std::string&, bool canClose) {
        failed = true;
        EXPECT_TRUE(canClose);
    });
    Settle([&] { return failed; });
    EXPECT_TRUE(failed) << "a save that the backend cannot take changes nothing here";
    EXPECT_NE(PlayerProfile::Instance()->Username, "Grace");
    // Unlike TrySaveChanges, this keeps the new name and pictures on the device while the backend
    // is down.
    PlayerProfile::Instance()->SaveEditProfileChanges("Grace", 4, 1);
    PlayerInGameStatsManager::OnLevelCompleted();
    Drain();

    // The same database file holds the same player, which the check of the id below confirms. The
    // hosts are set again because the new process has an address of its own.
    served = std::make_unique<BackendProcess>(dataDir / "served.db");
    SetSocialHosts(served->url);
    // The next push of the figures carries the name and the pictures that the device holds.
    PlayerInGameStatsManager::OnLevelCompleted();
    // The condition fetches the profile anew each time it is asked, until the name has arrived.
    Settle([&] { return OnBackend().Username == "Grace"; });
    const SocialUserProfile held = OnBackend();
    EXPECT_EQ(held.SocialId, id);
    EXPECT_EQ(held.Username, "Grace");
    EXPECT_EQ(held.AvatarId, 4);
    EXPECT_EQ(held.FrameId, 1);
    // One win came while the backend was down and one after it returned; both are in the figures
    // that were pushed.
    EXPECT_EQ(held.inGameStats.firstTryWins, 2);
}

TEST_F(ProfileSyncTest, AProfaneNameIsRefusedAndTheScreenStaysOpen) {
    Start();
    Drain();
    std::optional<bool> canClose;
    PlayerProfile::Instance()->TrySaveChanges("shit", -1, -1, {}, 5, {},
                                              [&](const std::string&, bool close) { canClose = close; });
    Settle([&] { return canClose.has_value(); });
    // A refused name keeps the screen open for another try, whereas the unreachable backend above
    // let it close.
    EXPECT_EQ(canClose, false);
    EXPECT_NE(PlayerProfile::Instance()->Username, "shit");
}

TEST_F(ProfileSyncTest, AFirstTryIsCountedOnlyWithoutALossBefore) {
    Start();
    PlayerInGameStatsManager::OnLevelCompleted();
    PlayerInGameStatsManager::OnLevelFailed();
    PlayerInGameStatsManager::OnLevelCompleted();
    const PlayerInGameStats& stats = *PlayerInGameStatsManager::GetStats();
    // The first win counts as a first try. The loss sets the streak back, so the win after it
    // makes a streak of 1 but no first try, and the level that follows starts with a clean slate.
    EXPECT_EQ(stats.firstTryWins, 1);
    EXPECT_EQ(stats.currentWinStreak, 1);
    EXPECT_EQ(stats.longestWinStreak, 1);
    EXPECT_FALSE(PlayerInGameStatsManager::LastLevelWasFirstTry());
    EXPECT_TRUE(PlayerInGameStatsManager::IsCurrentLevelFirstTry());

    // Leaving mid-level and coming back takes the loss back; leaving for good keeps it.
    PlayerInGameStatsManager::OnLevelCompleted();
    PlayerInGameStatsManager::HandleAppExit();
    EXPECT_FALSE(PlayerInGameStatsManager::IsCurrentLevelFirstTry());
    PlayerInGameStatsManager::HandleAppReturn();
    EXPECT_TRUE(PlayerInGameStatsManager::IsCurrentLevelFirstTry());
    EXPECT_EQ(PlayerInGameStatsManager::GetStats()->currentWinStreak, 2);
    PlayerInGameStatsManager::HandleAppExit();
    // No return came before this relaunch, so the loss taken at the exit stays: the streak of 2
    // drops to 0 while the longest remains 2.
    Relaunch();
    Start();
    EXPECT_FALSE(PlayerInGameStatsManager::IsCurrentLevelFirstTry());
    EXPECT_EQ(PlayerInGameStatsManager::GetStats()->currentWinStreak, 0);
    EXPECT_EQ(PlayerInGameStatsManager::GetStats()->longestWinStreak, 2);
}

TEST(SocialUserProfileTest, ABadPictureOrMemberKeepsTheRest) {
    Player player;
    player.profilePicture = "not json";
    // The wrong type of firstTryWins costs that member alone: it reads 0, while its neighbour
    // keeps 7 and the level 12.
    player.content = R"({"level": 12, "inGameStats": {"firstTryWins": "many", "longestWinStreak": 7}})";
    const SocialUserProfile profile = SocialUserProfile::FromPlayer(&player).value();
    EXPECT_EQ(profile.AvatarId, 0);
    EXPECT_EQ(profile.FrameId, 0);
    EXPECT_EQ(profile.BadgeId, "");
    EXPECT_EQ(profile.level, 12);
    EXPECT_EQ(profile.inGameStats.firstTryWins, 0);
    EXPECT_EQ(profile.inGameStats.longestWinStreak, 7);
    EXPECT_FALSE(SocialUserProfile::FromPlayer(nullptr));

    SocialUserProfile overlaid = profile;
    overlaid.Username = "Fetched";
    // The board's empty name must not wipe the fetched one. Its badge lands in leagueIndex and its
    // score in currentLeaguePoints.
    const BoardPlayer entry{.playerName = "", .status = 2, .badge = 3, .score = 640, .serverId = 9};
    overlaid.OverrideBaseDataFrom(&entry, true);
    EXPECT_EQ(overlaid.Username, "Fetched");
    EXPECT_EQ(overlaid.leagueIndex, 3);
    EXPECT_EQ(overlaid.Status, 2);
    EXPECT_EQ(overlaid.ServerId, 9);
    EXPECT_EQ(overlaid.inGameStats.currentLeaguePoints, 640);
}
