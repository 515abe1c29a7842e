/*
 * Seats bobbins in the slot row and checks how they fill, merge, open and leave, along with the
 * particles and the time scale used around them. Most tests build a row, send bobbins up from
 * their cells and feed them through the model directly, without real ropes. Waits let animations
 * finish before windings or positions are read. Places() spells out the row, so "1...." is colour
 * 1 in the first slot.
 */
#include "game/board/bobbins/BobbinCompletedParticle.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinRopeControl.h"
#include "game/board/bobbins/QuestionParticle.h"
#include "game/board/slots/ReviveManager.h"
#include "game/board/slots/SlotBar.h"
#include "game/foundation/pool/ParticleManager.h"
#include "support/SlotRowTest.h"

using namespace vintral;

namespace {

class BobbinTest : public SlotRowTest {
protected:
    /// What a rope does to the bobbin from its start to its end.
    static void Feed(BobbinParent& bobbin, int knots) {
        // Knots are claimed when a rope starts, and Stop() counts the rope off again; without it
        // the bobbin would go on waiting for a rope to end.
        BobbinModel& model = *bobbin.GetBobbinModel();
        model.IncreaseCurrentOpenRopeValue(knots, false);
        model.OpenBobbinRopes(knots);
        model.DecreaseActiveKnotRopeCountForFailureControl();
        model.Stop();
    }

    static int Windings(const BobbinParent& bobbin) {
        return bobbin.GetBobbinModel()->GetBobbinRopeControl()->ShownWindingCount();
    }
};

TEST_F(BobbinTest, FourKnotsMakeAWindingAndHalvesRoundToEven) {
    BuildRow({1, 1, 1, 0});
    // 10 knots are 2.5 windings and round down to 2, 14 are 3.5 and round up to 4, and 24 are
    // exactly 6.
    const std::pair<int, int> cases[] = {{10, 2}, {14, 4}, {24, 6}};
    Ref<BobbinParent> bobbin;
    for (int cell = 0; const auto& [knots, windings] : cases) {
        bobbin = Send(cell++);
        Feed(*bobbin, knots);
        Wait(3);
        EXPECT_EQ(Windings(*bobbin), windings) << knots;
    }
    // The last bobbin already holds 24, so it comes to 59 knots: 14.75 windings, shown as 15.
    Feed(*bobbin, 35);
    Wait(1.2);
    EXPECT_EQ(Windings(*bobbin), 15);
}

TEST_F(BobbinTest, ItIsFullWhenTheLastRopeStartsAndLeavesWhenAllHaveEnded) {
    BuildRow({1, 0});
    const auto bobbin = Send(0);
    BobbinModel& model = *bobbin->GetBobbinModel();
    model.IncreaseCurrentOpenRopeValue(24, false);
    model.IncreaseCurrentOpenRopeValue(36, false);
    // 24 + 36 claims all 60 knots, so it counts as full although neither rope has ended. It keeps
    // its slot until both have stopped.
    EXPECT_TRUE(Row().ActiveBobbinIdControl(bobbin));
    model.Stop();
    EXPECT_EQ(Places(), "1....");
    model.Stop();
    EXPECT_EQ(Places(), ".....");
    Wait(0.55);
    EXPECT_FALSE(model.node.IsActive());
    EXPECT_EQ(Row().GetBobbinCompletedCounter(), 1);
}

TEST_F(BobbinTest, AMergeGroupBecomesOneBobbinWithAllItsYarn) {
    BuildRow({1, 1, 1, 0});
    const std::array group{Send(0), Send(1), Send(2)};
    for (const auto& member : group) member->SetIsMergeBobbin(true);
    Feed(*group[1], 20);
    Feed(*group[2], 20);
    // Three members share one bobbin's 60 knots, so 20 fill a member as part of the group but not
    // as a bobbin on its own.
    EXPECT_TRUE(group[1]->GetBobbinModel()->GetAreMergeBobbinAllRopesFull());
    EXPECT_FALSE(group[1]->GetBobbinModel()->GetAreAllRopesFull());

    for (const auto& member : group) member->MergingTime(group[0]);
    EXPECT_EQ(Places(), "1....");
    Wait(1.2);
    const Slot& slot = *Row().GetSlots().front();
    EXPECT_EQ(group[0]->GetBobbinModel()->GetMaxRopeCount(), 60);
    // 20 + 20 of 60 knots is 66.7 percent, rounded to 67, and 40 / 4 gives the 10 windings below.
    EXPECT_EQ(slot.GetSlotBar()->Percentage(), 67);
    EXPECT_EQ(Windings(*group[0]), 10);
    EXPECT_LT(glm::distance(group[0]->node.Position(), slot.GetTargetPosition()), 1e-3f);
    EXPECT_FALSE(group[2]->GetBobbinModel()->node.IsActive());
}

TEST_F(BobbinTest, AHalfTakesKnotsOnlyOnceItIsWhole) {
    BuildRow({0, 0}, R"(,"halfBobbinModeDataList":[{"currentCellIndex":0,"targetCellIndex":1}])");
    const auto waiting = Send(0);
    Wait(0.5);
    EXPECT_EQ(waiting->GetBobbinModel()->GetCurrentOpenRopeValue(), 0);

    const auto tapped = Cell(1).GetBobbinParent();
    tapped->GetBobbinMovement()->MergeHalfBobbins(waiting, tapped);
    Wait(0.45);
    EXPECT_EQ(Places(), "0....");
    EXPECT_EQ(waiting->GetBobbinModel()->GetCurrentOpenRopeValue(), 60);
    EXPECT_FALSE(tapped->GetBobbinModel()->node.IsActive());
}

TEST_F(BobbinTest, AnInnerBobbinWithNowhereToGoTakesTheSlotJustLeft) {
    BuildRow({1, 0}, R"(,"doubleBobbinModeDataList":[{"currentCellIndex":0,"bobbinId":2}])");
    const auto outer = Send(0);
    // With each available slot taken, the only place left for the inner bobbin is the one its
    // outer bobbin gives up.
    while (const auto spare = Row().GetReviveManager()->GetAvailableSlot()) {
        spare->SetBobbinParent(BobbinParent::Build(Scenes::Root()), false, 0);
    }
    // As when every free place is painted in another colour.
    outer->SetTargetSlot(nullptr);
    Feed(*outer, 60);
    Wait(0.6);
    EXPECT_EQ(Places(), "2....");
}

TEST_F(BobbinTest, BadLayerCountsAndColoursAreLoggedAndSkipped) {
    BuildRow({1, 0});
    BobbinParent& bobbin = *Cell(0).GetBobbinParent();
    bobbin.SetLayeredBobbin(5);
    bobbin.SetDoubleBobbin(39);
    bobbin.SetIdAndMaterial(-2, true);
    EXPECT_FALSE(bobbin.GetIsLayeredBobbin() || bobbin.GetIsDoubleBobbin());
    EXPECT_EQ(bobbin.GetBobbinId(), 1);
    EXPECT_TRUE(WasLogged("cannot have 5 more layers") && WasLogged("no colour 39") && WasLogged("no colour -2"));
}

TEST_F(BobbinTest, TheSpeedUpEndsWithTheScene) {
    BobbinManager::Instance()->IncreaseTimeScale(3);
    Wait(0.6);
    EXPECT_FLOAT_EQ(Time::Scale(), 3);
    // The time scale is global, so a raised value would otherwise carry over into the next scene.
    Scenes::Load(0);
    Step(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(BobbinTest, AParticleIsLentAgainOnlyAfterItHasPlayed) {
    ParticleManager& supply = *ParticleManager::Instance();
    const auto first = supply.GetBobbingCompletedParticle();
    first->PlayParticleSystem();
    Wait(1);
    const auto second = supply.GetBobbingCompletedParticle();
    second->PlayParticleSystem();
    EXPECT_NE(second, first);
    Wait(0.6);
    // After 1.6 seconds the first has finished, while the second is only 0.6 seconds in.
    EXPECT_EQ(supply.GetBobbingCompletedParticle(), first);

    // These have a fixed limit: with the last one lent, a request gives null until one has played
    // out.
    for (int i = 0; i < ParticleManager::MaxQuestionParticles; ++i) supply.GetQuestionParticle()->PlayParticleSystem();
    EXPECT_FALSE(supply.GetQuestionParticle());
    Wait(1.6);
    EXPECT_TRUE(supply.GetQuestionParticle());
}

}  // namespace
