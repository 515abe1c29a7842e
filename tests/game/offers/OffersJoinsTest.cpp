#include <algorithm>

#include "app/setup/Launch.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "game/menus/UserInterface.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Rows = std::vector<std::string>;
using OffersJoinsTest = AppTest;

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

// The offers' buttons open and close with the home screen, and their popups have their landing steps in their rows.
TEST_F(OffersJoinsTest, TheOffersJoinTheHomeScreenAndTheLandingFromTheirFolder) {
    Launch({});
    for (int step = 0; step < 600 && !UserInterface::IsOnMainMenu(); ++step) Step();
    ASSERT_TRUE(UserInterface::IsOnMainMenu());

    EXPECT_EQ(JoinedOf("MainMenuOpening", "TimedOffer"), Rows{"TimedOfferMainMenuButton.Open"});
    EXPECT_EQ(JoinedOf("MainMenuOpening", "ScheduledOffer"), Rows{"ScheduledOfferMainMenuButton.Open"});
    EXPECT_EQ(JoinedOf("MainMenuClosing", "TimedOffer"), Rows{"TimedOfferMainMenuButton.Close"});
    EXPECT_EQ(JoinedOf("MainMenuClosing", "ScheduledOffer"), Rows{"ScheduledOfferMainMenuButton.Close"});

    Rows landing;
    for (const auto& step : MakeLandingSteps()) landing.push_back(step->Name());
    const auto at = [&](std::string_view name) { return std::ranges::find(landing, name) - landing.begin(); };
    ASSERT_LT(at("Timed Offer Force Popup"), static_cast<long>(landing.size()));
    ASSERT_LT(at("Scheduled Offer Force Popup"), static_cast<long>(landing.size()));
    EXPECT_LT(at("Rainbow Yarn Tutorial Popup"), at("Timed Offer Force Popup"));
    EXPECT_LT(at("Timed Offer Force Popup"), at("Scheduled Offer Force Popup"));
    EXPECT_LT(at("Scheduled Offer Force Popup"), at("Collection Round Completed"));
}

}  // namespace
}  // namespace vintral
