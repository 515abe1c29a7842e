/*
 * Checks what the win streak's bar and its main menu shelf show for a given number of wins. The
 * manager is launched from a config record; a bar is then configured straight from it, or a shelf
 * is built that follows the manager's static win count and pending star. Those statics are set
 * before the shelf is built, and waiting in two parts shows the gate open before the rewards land.
 */
#include "engine/ui/Slider.h"
#include "game/events/streak/ConsecutiveWinBar.h"
#include "game/events/streak/ConsecutiveWinMainMenuUIController.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/events/streak/ProgressBarStage.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/InstallSound.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

/// The streak unlocked at level 50 and played at 55, with its shelf on a bare screen.
class ConsecutiveWinScreensTest : public AppTest {
protected:
    ConsecutiveWinScreensTest() {
        Node::Create("RemoteManager").Add<RemoteManager>();
        PlayerData::Level.Set(55);
    }

    ConsecutiveWinManager& Launch(int variant = 1) {
        // The record is written before the manager exists and rewardConfig is filled between Add
        // and Step, so both are in place when the first step runs. RemoteManager must have been
        // added by then.
        RemoteManager::Instance()->Record<DynamicCwRemoteConfig>() = {true, 50, variant};
        Node::Create("ConsecutiveWinManager").Add<ConsecutiveWinManager>().rewardConfig =
            ConsecutiveWinRewardConfig::Shipped();
        Step();
        return *ConsecutiveWinManager::Instance();
    }

    Ref<ConsecutiveWinMainMenuUIController> BuildShelf() {
        InstallSound(Scenes::Root());
        const auto shelf = ConsecutiveWinMainMenuUIController::Build(Node::Create("menu"));
        Step();
        return shelf;
    }

    /// The stages lit, as "x.x.." for the first and the third.
    static std::string Lit(const ConsecutiveWinBar& bar, int wins) {
        std::string lit;
        for (int i = 0; i < Count(bar.stages); ++i) lit += bar.IsStageActiveAtIndex(i, wins) ? 'x' : '.';
        return lit;
    }
};

TEST_F(ConsecutiveWinScreensTest, TheBarLightsFillsAndLabelsItsStagesByVariant) {
    struct Case {
        int variant;
        int wins;
        const char* lit;
        float fill;
        int newestStage;
    };
    // Fill is the newest stage's index over the four gaps between five stages: three wins of
    // variant 1 reach index 2, so 2 / 4 = 0.5. Variant 2 puts its wins on indices 0, 2 and 4. No
    // wins and one win both give index 0 and an empty bar, so only the lit stages tell them apart.
    for (const Case& c : {
             Case{1, 0, ".....", 0, 0},
             Case{1, 1, "x....", 0, 0},
             Case{1, 3, "xxx..", 0.5f, 2},
             Case{1, 5, "xxxxx", 1, 4},
             Case{2, 1, "x....", 0, 0},
             Case{2, 2, "x.x..", 0.5f, 2},
             Case{2, 3, "x.x.x", 1, 4},
         }) {
        // The fixture's constructor does not run again between cases, so its set-up is repeated
        // after the restart.
        Restart();
        Node::Create("RemoteManager").Add<RemoteManager>();
        PlayerData::Level.Set(55);
        ConsecutiveWinManager& streak = Launch(c.variant);
        ConsecutiveWinBar bar;
        bar.Build(Node::Create("bar"), 720);
        bar.Configure(streak);
        EXPECT_EQ(Lit(bar, c.wins), c.lit) << c.variant << " " << c.wins;
        EXPECT_FLOAT_EQ(bar.FillFor(c.wins), c.fill) << c.variant << " " << c.wins;
        EXPECT_EQ(bar.GetCurrentStageIndexForWin(c.wins), c.newestStage) << c.variant << " " << c.wins;
        // The short streak's stages between its wins stand empty, and its others count 1, 2, 3.
        EXPECT_EQ(bar.stages[1]->IsAvailable(), c.variant != 2);
        EXPECT_EQ(bar.ThirdTier(), c.variant == 2 ? 3 : 5);
    }
}

TEST_F(ConsecutiveWinScreensTest, TheLandingStarPlaysOnceFromTheCountBeforeTheWinAndAlwaysLetsTheLandingOn) {
    Launch();
    ConsecutiveWinManager::SkipDecrementOnFirstInitUI = false;
    ConsecutiveWinManager::SetConsecutiveWinCount(3);
    // The count of 3 already includes the win the star stands for, so the shelf draws 3 - 1 = 2
    // wins: index 1 of 4, a fill of 0.25.
    ConsecutiveWinManager::PendingStarAnimation = true;
    const auto shelf = BuildShelf();
    ASSERT_TRUE(shelf->IsUIActive());
    // The shelf shows two wins until the star brings the third.
    EXPECT_FLOAT_EQ(shelf->bar.progressBarFill->Value(), 0.25f);
    EXPECT_TRUE(shelf->HasLandingAnimToPlay());

    int gates = 0;
    int applied = 0;
    shelf->OnLandingGateReached.Subscribe(AppOwner(), [&gates] { ++gates; });
    shelf->OnLandingRewardsApplied.Subscribe(AppOwner(), [&applied] { ++applied; });
    EXPECT_TRUE(shelf->StartPendingStarAnimIfAny(0.15f));
    EXPECT_FALSE(shelf->StartPendingStarAnimIfAny(0.15f));
    EXPECT_FALSE(shelf->LandingGateReached());
    // This wait ends between the two events: the gate has opened, but the rewards are still to
    // come.
    Wait(0.4f);
    EXPECT_EQ(gates, 1);
    EXPECT_FALSE(shelf->IsLandingRewardsApplied());
    Wait(2);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(shelf->IsLandingRewardsApplied());
    EXPECT_FLOAT_EQ(shelf->bar.progressBarFill->Value(), 0.5f);
    EXPECT_TRUE(shelf->bar.reward3.isCurrentlyUnlocked);
    EXPECT_FALSE(shelf->HasLandingAnimToPlay());

    // A full streak's star that has flown already: the gate and the rewards at once, with no star.
    ConsecutiveWinManager::SetConsecutiveWinCount(5);
    ConsecutiveWinManager::SetHasReachedMaxConsecutiveWinsOnce(true);
    ConsecutiveWinManager::PendingStarAnimation = true;
    // Both events fire inside the call, as no time passes before the counters are read.
    EXPECT_TRUE(shelf->StartPendingStarAnimIfAny(0.15f));
    EXPECT_EQ(gates, 2);
    EXPECT_EQ(applied, 2);
    EXPECT_FALSE(shelf->HasLandingAnimToPlay());
}

}  // namespace
}  // namespace vintral
