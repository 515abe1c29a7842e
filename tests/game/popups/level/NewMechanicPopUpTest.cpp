#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/level/NewMechanicPopUp.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using NewMechanicPopUpTest = BoardTest;

// A press on Continue is the last that the button takes: it is locked before the popup fades.
TEST_F(NewMechanicPopUpTest, ContinueLocksItsButton) {
    NewMechanicPopUp& popup = *PopUpManager::Instance()->GetNewMechanicPopUp();
    popup.SetRainbowFabricTutorialActive();
    popup.Control();
    Wait(1);
    ASSERT_TRUE(popup.IsOpen());
    Ref<ui::Button> button;
    for (const Ref<ui::Button>& each : popup.node.GetAllInChildren<ui::Button>()) {
        if (each->node.name == "continueButton") button = each;
    }
    ASSERT_TRUE(button && button->interactable);
    const Vec2 middle = ui::CanvasToScreen(ui::VisibleBounds(button->node).Center());
    Input::QueuePress(middle);
    Step();
    Input::QueueRelease(middle);
    Step();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_FALSE(button->interactable);
}

}  // namespace
}  // namespace vintral
