#include "app/setup/Launch.h"
#include "app/setup/PublisherScene.h"
#include "engine/json/Json.h"
#include "game/collection/CollectionManager.h"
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

/// At level 41, just after the collection's unlock, with no starting pack: the season's popup leads straight to the
/// tour of the collections tab, which ends with the landing once the tab's explanation is up.
class CollectionTourTest : public AppTest {
protected:
    void SetUp() override {
        PlayerData::Level.Set(41);
        HoldBackLaterLandingSteps({});
        LaunchOptions options;
        options.configuration = OlvendSDK::RemoteConfig::ReadFile(RemoteConfigFile(options));
        Json collection = Json::Parse((*options.configuration)["collection_remote_config"]);
        collection.Remove("startPackReward");
        (*options.configuration)["collection_remote_config"] = collection.Dump();
        Launch(options);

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

    static bool IsPanelOpen() { return BottomMenu::Instance() && BottomMenu::Instance()->IsCollectionsPanelOpen(); }

    static bool IsLanding() {
        return std::ranges::any_of(Scenes::FindAll<MainMenuLandingSequenceRunner>(),
                                   [](const auto& runner) { return runner->IsRunning(); });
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
