#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/popups/framework/PopUpManager.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using AreYouSurePopUpTest = BoardTest;

// A scene's own way out answers the one question that it was set for: a later question, closed in any way, is the
// level's again.
TEST_F(AreYouSurePopUpTest, ForgetsItsOwnWayOutAtClose) {
    PopUpManager& popUps = *PopUpManager::Instance();
    AreYouSurePopUp& popup = *popUps.areYouSurePopUp;
    int left = 0;
    popup.SetOwnWayOut([&] { ++left; }, {});
    popUps.OpenAreYouSurePopUp(false);
    EXPECT_TRUE(popup.IsOpen());
    popUps.CloseAreYouSurePopUp();
    EXPECT_FALSE(popup.HasOwnWayOut());

    popup.SetOwnWayOut([&] { ++left; }, {});
    popup.Open();
    popup.CloseWithoutSetTouchHandler();
    EXPECT_FALSE(popup.HasOwnWayOut());
    Wait(1);
    EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace vintral
