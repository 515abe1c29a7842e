/*
 * Checks whether startup goes straight into a level or to the menu, and how long the loading cover
 * holds the sound. The decision depends on the saved level, the lives, a remote setting and static
 * request flags on GameManager, which outlive the scene, so the order of the calls within a test
 * matters.
 */
#include "engine/audio/Audio.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/foundation/startup/GameManager.h"
#include "game/kit/Layers.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

class StartupTest : public AppTest {
protected:
    // Saves the level as one less than its number, rebuilds the scene from nothing and gives the
    // new manager one step to decide before reading the result.
    bool OpensTheLevel(int levelNumber, int lives = 5) {
        PlayerData::Level.Set(levelNumber - 1);
        PlayerData::CurrentLifeCount.Set(lives);
        Scenes::Root().DestroyNow();
        InstallConfiguration(Scenes::Root());
        const GameManager& manager = Node::Create("GameManager").Add<GameManager>();
        Step();
        return manager.IsRetryState();
    }
};

TEST_F(StartupTest, TheFirstTenLevelsSkipTheMenuWhileThereAreLives) {
    EXPECT_TRUE(OpensTheLevel(10));
    EXPECT_FALSE(OpensTheLevel(11));
    EXPECT_FALSE(OpensTheLevel(3, 0));

    GameManager::RetryRequested = true;
    // Level 11 is past the first ten, so the request alone opens it; the next call finds the
    // request used up.
    EXPECT_TRUE(OpensTheLevel(11));
    EXPECT_FALSE(OpensTheLevel(11));
}

TEST_F(StartupTest, WithoutLandModeOnlyTheSessionsFirstSceneOpensTheMenu) {
    OlvendSDK::RemoteConfig::GetInstance().variables["home_screen_land_mode"] = "false";
    EXPECT_FALSE(OpensTheLevel(1));
    Wait(GameManager::SessionStartDelay + 0.1);
    EXPECT_TRUE(OpensTheLevel(2));
}

TEST_F(StartupTest, EitherDecisionUsesUpBothRequests) {
    GameManager::RetryRequested = true;
    // Level 10 would open without the request, yet still consumes it, so level 11 then gets the
    // menu.
    EXPECT_TRUE(OpensTheLevel(10));
    EXPECT_FALSE(OpensTheLevel(11));

    // With 0 lives the menu would come anyway, but the request must be spent there too, or the
    // next call would not open level 3.
    for (const int lives : {5, 0}) {
        GameManager::GoHomeRequested = true;
        GameManager::SessionStarted = false;
        EXPECT_FALSE(OpensTheLevel(3, lives));
        EXPECT_TRUE(OpensTheLevel(3));
    }
}

TEST_F(StartupTest, OnlyTheLaunchCoverHoldsTheSound) {
    const Ref<GameLoading> launch = GameLoading::Build(kit::LayerRoot(kit::Layer::Loading));
    launch->node.SetActive(true);
    Wait(0.2);
    EXPECT_TRUE(Audio::IsPaused());
    Wait(0.6);
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_FALSE(launch->node.IsActive());

    const Ref<GameLoading> puzzle = GameLoading::Build(kit::LayerRoot(kit::Layer::Loading));
    puzzle->CloseForDailyPuzzle();
    Wait(0.2);
    EXPECT_TRUE(puzzle->node.IsActive());
    EXPECT_FALSE(Audio::IsPaused());
    Wait(0.2);
    EXPECT_FALSE(puzzle->node.IsActive());
}

}  // namespace
