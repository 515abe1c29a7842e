#include "support/JoinsTest.h"

namespace vintral {
namespace {

using OffersJoinsTest = JoinsTest;

// The offers' buttons open and close with the home screen, and their popups have their landing steps in their rows.
TEST_F(OffersJoinsTest, TheOffersJoinTheHomeScreenAndTheLandingFromTheirFolder) {
    EXPECT_EQ(JoinedOf("MainMenuOpening", "TimedOffer"), Rows{"TimedOfferMainMenuButton.Open"});
    EXPECT_EQ(JoinedOf("MainMenuOpening", "ScheduledOffer"), Rows{"ScheduledOfferMainMenuButton.Open"});
    EXPECT_EQ(JoinedOf("MainMenuClosing", "TimedOffer"), Rows{"TimedOfferMainMenuButton.Close"});
    EXPECT_EQ(JoinedOf("MainMenuClosing", "ScheduledOffer"), Rows{"ScheduledOfferMainMenuButton.Close"});

    ASSERT_GE(LandingPlace("Timed Offer Force Popup"), 0);
    ASSERT_GE(LandingPlace("Scheduled Offer Force Popup"), 0);
    EXPECT_LT(LandingPlace("Rainbow Yarn Tutorial Popup"), LandingPlace("Timed Offer Force Popup"));
    EXPECT_LT(LandingPlace("Timed Offer Force Popup"), LandingPlace("Scheduled Offer Force Popup"));
    EXPECT_LT(LandingPlace("Scheduled Offer Force Popup"), LandingPlace("Collection Round Completed"));
}

}  // namespace
}  // namespace vintral
