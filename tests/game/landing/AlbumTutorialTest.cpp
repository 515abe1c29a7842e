/*
 * Drives a launched game through its landing up to the album tutorial's mask, then takes the mask
 * away and checks that the landing ends. The fixture writes the save data and edits the remote
 * configuration first, launches, and then steps until the popup and the mask turn up. The test
 * starts from that state, with the presenter held in the fixture.
 */
#include "app/setup/Launch.h"
#include "app/setup/PublisherScene.h"
#include "engine/json/Json.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/panel/CollectionsButtonTutorialPresenter.h"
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
        // The saved data and the held-back steps are set before the launch, so that they are in
        // place when the landing starts.
        HoldBackLaterLandingSteps({});
        LaunchOptions options;
        options.configuration = OlvendSDK::RemoteConfig::ReadFile(RemoteConfigFile(options));
        // The collection's settings are a JSON text inside the configuration, so they are parsed,
        // changed and written back as text.
        Json collection = Json::Parse((*options.configuration)["collection_remote_config"]);
        collection.Remove("roundCompletionPackReward");
        (*options.configuration)["collection_remote_config"] = collection.Dump();
        Launch(options);

        // Looks the popup up afresh at each call, since it may not exist yet while the loop below
        // steps.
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

    static bool IsLanding() {
        return std::ranges::any_of(Scenes::FindAll<MainMenuLandingSequenceRunner>(),
                                   [](const auto& runner) { return runner->IsRunning(); });
    }

    Ref<CollectionsButtonTutorialPresenter> tab;
};

TEST_F(AlbumTutorialTest, AMaskTakenAwayWithoutOpeningTheTabLetsGoOfTheMenu) {
    tab->HideTutorialMask();
    Wait(3.5);
    // The panel must still be closed, or the landing could have ended because the tab was opened.
    EXPECT_FALSE(BottomMenu::Instance()->IsCollectionsPanelOpen());
    EXPECT_FALSE(IsLanding());
}

}  // namespace
