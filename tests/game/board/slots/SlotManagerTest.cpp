/*
 * Checks the slot row as it fills up, fails and is revived. Bobbins are sent from grid cells into
 * free slots; a revive moves the first of them to extra slots in front of the row, which Places()
 * writes in brackets. A last cell that is not sent keeps the board from being empty, as a revive
 * acts differently then.
 */
#include "engine/render/MeshRenderer.h"
#include "game/board/slots/ReviveManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "support/SlotRowTest.h"

using namespace vintral;

namespace {

class SlotManagerTest : public SlotRowTest {
protected:
    static Color BodyColor(int place) {
        return Row().GetSlots().at(place)->GetSlotBody()->Get<MeshRenderer>()->GetMaterial().color;
    }

    void Revive(int places) {
        Row().ReviveTime(places);
        Wait(0.4);
    }
};

/// How far the spool is from lying in the middle of its slot.
float Misplacement(const BobbinParent& bobbin) {
    const Vec3 middle = bobbin.GetTargetSlot()->node.Position() + Vec3(0, 0.479f, 0);
    const Node& center = *bobbin.GetBobbinMovement()->centerPoint;
    // Adds the distance from the middle to how far the spool's axis is off -x, so 0 needs both the
    // right place and a spool lying on its side.
    return glm::distance(center.Position(), middle) + glm::distance(center.Up(), Vec3(-1, 0, 0));
}

TEST_F(SlotManagerTest, OnlyTheLastFreePlaceFlashesRed) {
    BuildRow({1, 1, 1, 1, 0});
    const Color resting = BodyColor(4);
    for (const int cell : {0, 1, 2}) Send(cell);
    EXPECT_EQ(BodyColor(3), resting);
    Send(3);
    EXPECT_GT(BodyColor(4).r, 0.8f);
    Wait(0.3);
    EXPECT_NEAR(BodyColor(4).r, resting.r, 1e-4);
}

TEST_F(SlotManagerTest, AReviveMovesTheFirstBobbinsUpAndTurnsTheOthersBack) {
    BuildRow({1, 2, 3, 4, 5, 0});
    const auto moved = Send(0);
    Send(1);
    const auto stayed = Send(2);
    for (const auto& bobbin : {moved, stayed}) bobbin->FailureEffect();
    Wait(0.3);
    EXPECT_GT(Misplacement(*stayed), 1);

    Revive(2);
    // The first bobbin takes the extra slot next to the row and the second the one before it,
    // hence 2 before 1.
    EXPECT_EQ(Places(), "(2)(1)..3..");
    EXPECT_EQ(Row().GetCurrentActiveSlotCount(), 3);
    EXPECT_LT(Misplacement(*moved), 0.01f);
    EXPECT_LT(Misplacement(*stayed), 0.01f);
}

TEST_F(SlotManagerTest, SlotsThatJoinAHardLevelLateWearItsDarkMode) {
    LevelManager::Instance()->currentDifficultyId = 1;
    BuildRow({1, 0});
    Send(0);
    Revive(1);
    ASSERT_EQ(Places(), "(1).....");
    EXPECT_EQ(BodyColor(0), MaterialManager::Instance()->GetHardLevelColorMode().materials[ColorMode::SlotBody].color);
}

TEST_F(SlotManagerTest, AReviveStillEndsProperlyWithFewerPlacesThanAsked) {
    BuildRow({1, 2, 0});
    const auto first = Send(0);
    // Even with 0 places asked for, one bobbin moves up.
    Revive(0);
    EXPECT_EQ(Places(), "(1).....");

    Send(1);
    first->FailureEffect();
    Wait(0.3);
    // Three places are asked for, but just one bobbin is left in the row. The one already in an
    // extra slot, displaced above, must still be put back.
    Revive(3);
    EXPECT_EQ(Places(), "(2)(1).....");
    EXPECT_LT(Misplacement(*first), 0.01f);
}

TEST_F(SlotManagerTest, ReviveSlotsRunOutAfterSeven) {
    BuildRow({1, 1, 1, 1, 2, 2, 2, 3, 0});
    for (const int cell : {0, 1, 2, 3}) Send(cell);
    Revive(4);
    for (const int cell : {4, 5, 6, 7}) Send(cell);
    EXPECT_FALSE(Row().GetReviveManager()->ReviveSlotsControlForFailure());
    // Seven extra slots less the four in use leave three, so the bobbins of colour 2 move up and
    // colour 3 stays in the fourth place.
    Revive(4);
    EXPECT_EQ(Places(), "(2)(2)(2)(1)(1)(1)(1)...3.");
    EXPECT_TRUE(Row().GetReviveManager()->ReviveSlotsControlForFailure());
}

TEST_F(SlotManagerTest, WithAnEmptyBoardAReviveReleasesInnerBobbins) {
    BuildRow({1}, R"(,"doubleBobbinModeDataList":[{"currentCellIndex":0,"bobbinId":2}])");
    Send(0);
    // The grid is empty after the send, so the inner bobbin takes the extra slot and its outer
    // bobbin stays.
    Revive(1);
    EXPECT_EQ(Places(), "(2)1....");
}

TEST_F(SlotManagerTest, AFreePlaceWithinTheSecondLookCallsTheFailureOff) {
    BuildRow({1, 1, 1, 1, 1, 0});
    for (const int cell : {0, 1, 2, 3, 4}) Send(cell);
    ASSERT_TRUE(Row().IsCallPending(&SlotManager::FailedInvokeControl));
    // A full row only schedules a second look, and this frees a place before it comes.
    Row().ReviveTime();
    Wait(0.3);
    EXPECT_FALSE(Row().GetIsFailureEffectStarted());
}

TEST_F(SlotManagerTest, TouchableBobbinsThatNoCellLetsGoEndTheLevel) {
    BuildRow({1, 2});
    Send(0);
    GridManager::Instance()->SetAllAvailableFalse();
    Row().FailedControl();
    // The two waits pin the delay from both sides: the effect starts between 1.3 and 1.43 seconds
    // after the check.
    Wait(1.3);
    EXPECT_FALSE(Row().GetIsFailureEffectStarted());
    Wait(0.13);
    EXPECT_TRUE(Row().GetIsFailureEffectStarted());
    Wait(1);
    EXPECT_TRUE(FailureManager::Instance()->GetIsFailedLevel()) << "there is no offer to keep playing first";
}

TEST_F(SlotManagerTest, ScissorsSkipABobbinThatHasGone) {
    BuildRow({1, 0});
    // No bobbin was sent to this slot, yet the scissors run their time and switch off.
    Row().GetSlots().front()->ScissorsActivate();
    Wait(1.4);
    EXPECT_TRUE(Row().GetSlots().front()->GetIsScissorsActive());
    Wait(0.2);
    EXPECT_FALSE(Row().GetSlots().front()->GetIsScissorsActive());
}

}  // namespace
