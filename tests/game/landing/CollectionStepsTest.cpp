#include "app/setup/Launch.h"
#include "app/setup/PublisherScene.h"
#include "engine/json/Json.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/panel/CollectionsButtonTutorialPresenter.h"
#include "game/collection/panel/CollectionsPanel.h"
#include "game/collection/popups/CollectionSeasonPopups.h"
#include "game/foundation/save/PlayerData.h"
#include "game/landing/LandingStepList.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/menus/tabs/BottomMenu.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

using namespace vintral;
using namespace vintral::CollectionSystem;

namespace {

/// The shipped game, with no later feature's landing popups and without the collection's pack of that name.
void LaunchWithoutCollectionPack(const char* packKey) {
    HoldBackLaterLandingSteps({});
    LaunchOptions options;
    options.configuration = OlvendSDK::RemoteConfig::ReadFile(RemoteConfigFile(options));
    Json collection = Json::Parse((*options.configuration)["collection_remote_config"]);
    collection.Remove(packKey);
    (*options.configuration)["collection_remote_config"] = collection.Dump();
    Launch(options);
}

bool IsLanding() {
    return std::ranges::any_of(Scenes::FindAll<MainMenuLandingSequenceRunner>(),
                               [](const auto& runner) { return runner->IsRunning(); });
}

bool IsPanelOpen() {
    return BottomMenu::Instance() && BottomMenu::Instance()->IsCollectionsPanelOpen();
}

/// At level 45 with a completed round of the collection and no pack for it, so that the round's popup leads straight
/// to the album tutorial's mask over the collections tab.
class AlbumTutorialTest : public AppTest {
protected:
    void SetUp() override {
        PlayerData::Level.Set(45);
        CollectionPlayerData data;
        data.currentSeasonId = 2;
        data.hasSeenUnlockFlow = true;
        data.currentCompletionRound = 1;
        data.hasPendingRoundCompletion = true;
        PlayerData::CollectionPlayerDataJson.Save(data);
        LaunchWithoutCollectionPack("roundCompletionPackReward");

        const auto popup = [] { return Scenes::Find<CollectionRoundCompletionPopup>(); };
        for (int step = 0; step < 900 && !(popup() && popup()->IsOpen()); ++step) Step();
        ASSERT_TRUE(popup() && popup()->IsOpen());
        Wait(1);
        popup()->OnContinueButtonClicked();
        tab = Scenes::Find<CollectionsButtonTutorialPresenter>();
        ASSERT_TRUE(tab);
        for (int step = 0; step < 300 && !tab->ActiveTutorialMask(); ++step) Step();
        ASSERT_TRUE(tab->ActiveTutorialMask());
    }

    Ref<CollectionsButtonTutorialPresenter> tab;
};

TEST_F(AlbumTutorialTest, AMaskTakenAwayWithoutOpeningTheTabLetsGoOfTheMenu) {
    tab->HideTutorialMask();
    Wait(3.5);
    EXPECT_FALSE(IsPanelOpen());
    EXPECT_FALSE(IsLanding());
}

/// At level 41, just after the collection's unlock, with no starting pack: the season's popup leads straight to the
/// tour of the collections tab, which lasts while the tab's explanation is up.
class CollectionTourTest : public AppTest {
protected:
    void SetUp() override {
        PlayerData::Level.Set(41);
        LaunchWithoutCollectionPack("startPackReward");
        const auto popup = [] { return Scenes::Find<CollectionStartedPopup>(); };
        for (int step = 0; step < 900 && !(popup() && popup()->IsOpen()); ++step) Step();
        ASSERT_TRUE(popup() && popup()->IsOpen());
        Wait(1);
        popup()->OnContinueButtonClicked();
        for (int step = 0; step < 300 && !IsPanelOpen(); ++step) Step();
        ASSERT_TRUE(IsPanelOpen());
        Wait(1);
        ASSERT_TRUE(IsLanding());
    }
};

TEST_F(CollectionTourTest, TheTourEndsWhenTheTabIsLeft) {
    BottomMenu::Instance()->HomePressed();
    Wait(1);
    EXPECT_FALSE(IsLanding());
}

// The tour also sees the tab go when the panel's closing is never heard, rather than holding Play until the
// landing's time-out.
TEST_F(CollectionTourTest, TheTourEndsWithTheTabEvenWhenThePanelSaysNothing) {
    Scenes::Find<CollectionsPanel>(Inactive::Include)->OnClosed.Clear();
    BottomMenu::Instance()->HomePressed();
    Wait(1);
    EXPECT_FALSE(IsPanelOpen());
    EXPECT_FALSE(IsLanding());
}

}  // namespace
