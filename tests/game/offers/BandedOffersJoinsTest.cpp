#include <algorithm>

#include "app/setup/Launch.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "game/menus/UserInterface.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Rows = std::vector<std::string>;
using BandedOffersJoinsTest = AppTest;

Rows JoinedOf(std::string_view table, std::string_view owner) {
    Rows joined;
    for (const auto* info : AllSlotTables()) {
        if (info->table != table) continue;
        for (const std::string& name : info->names) {
            if (name.starts_with(owner) && info->isJoined(name)) joined.push_back(name);
        }
    }
    return joined;
}

// The coin rush counts wins and takes its late purchases, the endless stitch before it; both open with the home
// screen and have their landing steps in their rows, before the other offers'.
TEST_F(BandedOffersJoinsTest, TheCoinRushAndTheEndlessStitchJoinTheirRows) {
    Launch({});
    for (int step = 0; step < 600 && !UserInterface::IsOnMainMenu(); ++step) Step();
    ASSERT_TRUE(UserInterface::IsOnMainMenu());

    EXPECT_EQ(JoinedOf("LevelCompleted", "ProgressOffer"), Rows{"ProgressOfferManager.OnLevelCompleted"});
    EXPECT_EQ(JoinedOf("LatePurchaseRescue", "EndlessStitch"),
              Rows{"EndlessStitchManager.RescueEndlessStitchPurchase"});
    EXPECT_EQ(JoinedOf("LatePurchaseRescue", "ProgressOffer"), Rows{"ProgressOfferManager.SetPurchased"});
    for (std::string_view owner : {"EndlessStitchMainButtonController", "ProgressOfferMainButtonController"}) {
        EXPECT_EQ(JoinedOf("MainMenuOpening", owner), Rows{std::string(owner) + ".Open"});
        EXPECT_EQ(JoinedOf("MainMenuClosing", owner), Rows{std::string(owner) + ".Close"});
        EXPECT_EQ(JoinedOf("LandingContextParts", std::string_view(owner).substr(0, owner.find("Main"))),
                  Rows{std::string(owner.substr(0, owner.find("Main"))) + "Manager"});
    }

    Rows landing;
    for (const auto& step : MakeLandingSteps()) landing.push_back(step->Name());
    const auto at = [&](std::string_view name) { return std::ranges::find(landing, name) - landing.begin(); };
    ASSERT_LT(at("Progress Offer Force Popup"), static_cast<long>(landing.size()));
    EXPECT_LT(at("Rainbow Yarn Tutorial Popup"), at("Progress Offer Force Popup"));
    EXPECT_EQ(at("Endless Stitch Force Popup"), at("Progress Offer Force Popup") + 1);
    EXPECT_LT(at("Endless Stitch Force Popup"), at("Timed Offer Force Popup"));
}

}  // namespace
}  // namespace vintral
