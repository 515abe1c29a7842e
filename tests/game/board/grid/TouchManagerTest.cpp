/*
 * Taps cells and slots through the input queue and the camera and checks which taps TouchManager
 * lets through. Build() steps until presses are taken, and Tap() queues a press with its release
 * and steps two frames, so the result can be read straight after it.
 */
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/TouchManager.h"
#include "game/board/grid/TutorialManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/config/LaunchMode.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

class TouchManagerTest : public BoardTest {
protected:
    void Build() {
        BuildGrid(R"("gridWidth":2,"gridHeight":1,"bobbinIds":[1,0],"p":{"x":0,"y":0,"z":-5.35})");
        Touch().SetShouldUpdateWork(true);
        while (!Touch().TakesPresses()) Step(1);
    }

    void Tap(const Component& target) {
        const Vec2 point = Camera::Main()->WorldToScreen(target.node.Position() + Vec3(0, 0.4f, 0));
        Input::QueuePress(point);
        Input::QueueRelease(point);
        Step(2);
    }

    static TouchManager& Touch() { return *TouchManager::Instance(); }
};

TEST_F(TouchManagerTest, EachSwitchAloneKeepsABobbinInPlaceAndTheFingerPointing) {
    Build();
    Touch().SetStopWorking(true);
    Tap(Cell(0));
    Touch().SetStopWorking(false);
    Touch().SetBobbinsTouchIsAvailable(false);
    Tap(Cell(0));
    // One check covers both taps, each made with only one of the two switches set against it.
    EXPECT_TRUE(Cell(0).HasShownBobbin());
    EXPECT_TRUE(TutorialManager::Instance()->IsTutorialActive());

    Touch().SetBobbinsTouchIsAvailable(true);
    Tap(Cell(0));
    EXPECT_FALSE(Cell(0).HasShownBobbin());
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialActive());
}

TEST_F(TouchManagerTest, ASlotIsPickedOnlyWhileItIsTouchableAndItsBobbinHasLanded) {
    Build();
    Slot& slot = *SlotManager::Instance()->GetSlots().front();
    Tap(Cell(0));
    slot.SetTouchableSlot(true);
    // The bobbin is still on its way, so this tap is refused; after the wait it has landed, but
    // the slot is not touchable.
    Tap(slot);
    slot.SetTouchableSlot(false);
    Wait(0.6);
    Tap(slot);
    EXPECT_FALSE(slot.GetIsScissorsActive());

    slot.SetTouchableSlot(true);
    Tap(slot);
    EXPECT_TRUE(slot.GetIsScissorsActive());
}

TEST_F(TouchManagerTest, ALevelUnderTestIsPlayedLikeAnyOther) {
    // This comes before Build(), so that the level starts as one under test.
    LaunchMode::levelTestFile = "test.json";
    Build();
    ASSERT_EQ(Count(KnotManager::Instance()->GetKnotHandlers().at(0)->GetKnots()), 60);
    Tap(Cell(1));
    Wait(1);
    // A smaller count shows that the tapped bobbin was let go and drew knots from the fabric.
    EXPECT_LT(Count(KnotManager::Instance()->GetKnotHandlers().at(0)->GetKnots()), 60);
}

}  // namespace
}  // namespace vintral
