#include "support/JoinsTest.h"

namespace vintral {
namespace {

using BandedOffersJoinsTest = JoinsTest;

// The coin rush counts wins and takes its late purchases, the endless stitch before it; both open with the home
// screen and have their landing steps in their rows, before the other offers'.
TEST_F(BandedOffersJoinsTest, TheCoinRushAndTheEndlessStitchJoinTheirRows) {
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

    ASSERT_GE(LandingPlace("Progress Offer Force Popup"), 0);
    EXPECT_LT(LandingPlace("Rainbow Yarn Tutorial Popup"), LandingPlace("Progress Offer Force Popup"));
    EXPECT_EQ(LandingPlace("Endless Stitch Force Popup"), LandingPlace("Progress Offer Force Popup") + 1);
    EXPECT_LT(LandingPlace("Endless Stitch Force Popup"), LandingPlace("Timed Offer Force Popup"));
}

}  // namespace
}  // namespace vintral
