/*
 * Lays out fabrics and checks how their rows are built, recorded, shown, pulled away and closed
 * up. AddFabric reads the runs from the front, five knots to a row, and an edit can add garages,
 * locks, layers or hidden rows to the record before the fabric is built. Pulls fill a bobbin
 * seated in a slot; after a wait for the ropes and the moving rows, RunsOf gives the knots that
 * are left in taking order.
 */
#include "game/board/fabrics/FabricTest.h"
#include "game/board/ropes/KnotRope.h"
#include "game/board/ropes/KnotRopeManager.h"

namespace vintral {
namespace {

class KnotHandlerTest : public FabricTest {
protected:
    static void AddGarageAtRow8(KnotHandlerData& data) { data.garageModeControls = {{8, {{BobbinColor::Red, 5}}}}; }

    /// The rows that are left lie one behind the other from the front line, with no gap and no overlap.
    static void ExpectClosedUp(const KnotHandler& fabric) {
        // Row 2, for instance, starts at knot 10 and belongs at z = 0.9 + 0.2 * 2 = 1.3.
        for (int i = 0; i < Count(fabric.GetKnots()); i += 5) {
            const Knot& knot = *fabric.GetKnots()[i];
            EXPECT_NEAR(knot.node.Position().z, 0.9f + 0.2f * float(i / 5), 1e-3f) << "knot " << i;
            EXPECT_FALSE(knot.GetKnotsParent()->GetIsGarageMode());
        }
    }
};

TEST_F(KnotHandlerTest, KnotsSnakeFromTheFrontAndExportAsTheyWereRead) {
    KnotHandler& fabric = AddFabric({{1, 4}, {2, 3}, {3, 13}}, [](KnotHandlerData& data) {
        data.knotIds.pop_back();
        data.questionIndexes = {2};
        data.garageModeControls = {{3, {{BobbinColor::Red, 5}}}};
    });
    // Taking order runs along one row and back along the next, so knot 5 lies behind knot 4, and
    // knot 10 behind knot 0.
    const auto xOf = [&](int knot) { return fabric.GetKnots().at(knot)->node.LocalPosition().x; };
    EXPECT_LT(xOf(0), xOf(4));
    EXPECT_EQ(xOf(5), xOf(4));
    EXPECT_EQ(xOf(10), xOf(0));

    KnotHandlerData& data = *fabric.GetData();
    std::vector<int> expected = data.knotIds;
    // The record has 19 colours for 4 rows of 5; the missing twentieth is built, and so exported,
    // as colour 0.
    expected.push_back(0);
    // A second export must replace what the first wrote rather than add to it.
    for (int pass = 0; pass < 2; ++pass) {
        data.AddKnotIds();
        EXPECT_EQ(data.knotIds, expected);
        EXPECT_EQ(data.questionIndexes, std::vector{2});
        EXPECT_EQ(data.garageModeControls.at(0).knotControls.at(0).count, 5);
    }
}

TEST_F(KnotHandlerTest, RowEditsReachTheRecord) {
    KnotHandler& fabric = AddFabric({{0, 10}});
    KnotsParent& row = *fabric.GetKnotParents()[1];
    row.knotControls = {{BobbinColor::Red, 2}, {BobbinColor::Blue, 4}};
    row.ChangeKnotsMaterial();
    row.SetGarageForLevelDesign({1, {{BobbinColor::Green, 5}}});
    row.SetLayeredFabricForLevelDesign(2);

    KnotHandlerData& data = *fabric.GetData();
    data.AddKnotIds();
    // The row has 5 knots, so 2 red and only 3 of the 4 blue fit. Row 1 is taken from its far end,
    // which puts blue (1) before red (4).
    EXPECT_EQ(data.knotIds, (std::vector{0, 0, 0, 0, 0, 1, 1, 1, 4, 4}));
    EXPECT_EQ(data.garageModeControls.size() + data.layeredFabricControlDataList.size(), 2u);
    row.DisabledGarageMode();
    row.DisabledLayeredFabric();
    EXPECT_EQ(data.garageModeControls.size() + data.layeredFabricControlDataList.size(), 0u);
    EXPECT_EQ(row.node.ChildCount(), 5);
}

TEST_F(KnotHandlerTest, BadIndexesAndColoursAreLoggedAndSkipped) {
    const KnotHandler& fabric = AddFabric({{99, 5}, {1, 15}}, [](KnotHandlerData& data) {
        // Rows are numbered 0 to 3 here, so 4, 7 and 9 name none. The garage on row 2 is in range,
        // but its first colour is unknown and one red knot makes up no row.
        data.questionIndexes = {-1, 4};
        data.layeredFabricControlDataList = {{true, 1, 2}};
        data.lockAndKeyModes = {{.currentLockKnotsParentIndex = 9}, {.materialId = 50}};
        data.garageModeControls = {{7, {{BobbinColor::Red, 5}}}, {2, {{BobbinColor(-3), 5}, {BobbinColor::Red, 1}}}};
    });
    // An unknown colour is replaced by 0, not dropped, so the later knots keep their places.
    EXPECT_EQ(RunsOf(fabric), (Runs{{0, 5}, {1, 15}}));
    EXPECT_FALSE(fabric.GetFirstKnotsParentIsLocked());
    EXPECT_FALSE(fabric.GetGarageIsActive());
    for (const char* complaint : {"hidden colours", "layered block", "its lock", "its garage", "holds no rows"}) {
        EXPECT_TRUE(WasLogged(complaint)) << complaint;
    }
}

TEST_F(KnotHandlerTest, OneFarRowComesIntoViewWithEachStep) {
    KnotHandler& fabric = AddFabric({{0, 5 * 41}});
    const auto shown = [&] {
        return std::ranges::count_if(fabric.GetKnotParents(), [](const auto& row) { return row->node.ActiveSelf(); });
    };
    // 39 of the 41 rows are shown at first; the repeated 41 covers a step with no further row to
    // show.
    for (const int expected : {39, 40, 41, 41}) {
        EXPECT_EQ(shown(), expected);
        EXPECT_TRUE(fabric.GetKnotParents()[expected - 1]->node.ActiveSelf());
        fabric.MoveDown();
    }
}

TEST_F(KnotHandlerTest, AForcedPullGathersScatteredRunsAndTheRowsCloseUp) {
    const KnotHandler& fabric = AddFabric({{1, 10}, {0, 10}, {2, 5}, {0, 10}, {3, 5}, {0, 10}, {1, 5}, {0, 40}});
    // The bobbin has room for 60 of the 70 knots of colour 0: the runs of 10, 10 and 10, then 30
    // of the last 40.
    KnotManager::Instance()->GetKnotsWithForce(SeatBobbin(0));
    Wait(5);
    EXPECT_EQ(RunsOf(fabric), (Runs{{1, 10}, {2, 5}, {3, 5}, {1, 5}, {0, 10}}));
    ExpectClosedUp(fabric);
}

TEST_F(KnotHandlerTest, AHiddenRunThatAPullBringsRightUpIsRevealedWhole) {
    const KnotHandler& fabric = AddFabric({{1, 2}, {0, 18}, {2, 20}}, [](KnotHandlerData& data) {
        // Question indexes count rows: 4 to 7 are knots 20 to 39, the whole run of colour 2.
        data.questionIndexes = {4, 5, 6, 7};
    });
    KnotManager::Instance()->GetKnotsWithForce(SeatBobbin(0));
    Wait(2);
    // With the 18 knots gone, only 2 of colour 1 still lie before the hidden run, and taking them
    // brings it to the front.
    KnotManager::Instance()->BobbinControl(SeatBobbin(1));
    Wait(1);
    ASSERT_EQ(RunsOf(fabric), (Runs{{2, 20}}));
    EXPECT_FALSE(std::ranges::any_of(fabric.GetKnots(), [](const auto& knot) { return knot->GetIsQuestion(); }));
}

TEST_F(KnotHandlerTest, RowsPulledFromBeforeAGarageLeaveNoGapOrOverlap) {
    const KnotHandler& fabric = AddFabric({{1, 10}, {0, 20}, {2, 10}, {3, 20}}, AddGarageAtRow8);
    KnotManager::Instance()->GetKnotsWithForce(SeatBobbin(0));
    Wait(3);
    // The garage's red count of 5 comes out as four rows, 20 knots, ahead of colour 3.
    EXPECT_EQ(RunsOf(fabric), (Runs{{1, 10}, {2, 10}, {4, 20}, {3, 20}}));
    EXPECT_EQ(fabric.GetActiveGarageParentCount(), 0);
    ExpectClosedUp(fabric);
}

TEST_F(KnotHandlerTest, AFabricEmptiedThroughItsGarageIsRemoved) {
    KnotHandler& fabric = AddFabric({{0, 5}}, [](KnotHandlerData& data) {
        data.garageModeControls = {{0, {{BobbinColor::Blue, 5}}}};
    });
    KnotManager::Instance()->GetKnotsWithForce(SeatBobbin(0));
    Wait(1);
    KnotManager::Instance()->BobbinControl(SeatBobbin(1));
    Wait(2);
    EXPECT_EQ(fabric.GetFirstKnotId(), KnotHandler::NoKnot);
    EXPECT_TRUE(KnotManager::Instance()->GetKnotHandlers().empty());
}

TEST_F(KnotHandlerTest, TheRainbowYarnTakesOneBlockFromTheBack) {
    const KnotHandler& fabric = AddFabric({{1, 20}, {0, 20}, {2, 20}, {0, 20}});
    const Ref<BobbinParent> bobbin = SeatBobbin(0);
    const Ref<KnotRope> rope = KnotRope::Build(Scenes::Root());
    rope->MoveForRainbowYarn(bobbin, 1);
    Wait(2);
    // Both blocks of colour 0 would fit in the bobbin, but one is asked for, and the rear one
    // goes.
    EXPECT_EQ(RunsOf(fabric), (Runs{{1, 20}, {0, 20}, {2, 20}}));
    EXPECT_EQ(bobbin->GetBobbinModel()->GetCurrentOpenRopeValue(), 20);
    EXPECT_FALSE(rope->node.IsActive());
}

TEST_F(KnotHandlerTest, MoreFabricsThanPooledRopesAllSendTheirShare) {
    for (int i = 0; i < 20; ++i) AddFabric({{0, 3}, {1, 2}});
    // 20 fabrics with 3 knots each fill the 60 places exactly, so 20 ropes are in use at once.
    KnotManager::Instance()->BobbinControl(SeatBobbin(0));
    EXPECT_EQ(KnotRopeManager::Instance()->GetActiveKnotRopeCount(), 20);
    Wait(1);
    EXPECT_EQ(KnotRopeManager::Instance()->GetActiveKnotRopeCount(), 0);
    for (const auto& fabric : KnotManager::Instance()->GetKnotHandlers()) EXPECT_EQ(RunsOf(*fabric), (Runs{{1, 2}}));
}

}  // namespace
}  // namespace vintral
