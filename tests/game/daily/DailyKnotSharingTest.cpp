/*
 * Plays the matching of knots to bobbins on a small board: a slot row, a rope pool and a knot
 * manager. AddHandler lays out columns of coloured knots, and Settle puts a bobbin into a slot as
 * if it had already travelled there. Neither starts a match; a test calls the check itself and
 * then waits for the ropes to run. Knots are reserved as soon as a rope is given out and leave the
 * board later, so the tests look both before and after the wait.
 */
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/knots/DailyKnotHandler.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/board/ropes/DailyKnotRopeManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/materials/MaterialManager.h"
#include "support/AppTest.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr int Blue = 3;
constexpr int Red = 1;

/// A slot row, a rope pool and a knot manager, with handlers whose columns are given from their fronts.
class DailyKnotSharingTest : public AppTest {
protected:
    // Configuration and materials go into the scene first, before the managers that are built on
    // it.
    DailyKnotSharingTest() {
        Node& scene = Node::Create("scene");
        InstallConfiguration(scene);
        InstallMaterials(scene);
        row = DailySlotManager::Build(scene);
        DailyKnotRopeManager::Build(scene);
        knots = scene.AddChild("DailyKnotManager").Add<DailyKnotManager>();
    }

    // Each inner list is one column, read from its front at z = 0 backwards. The knots have to
    // exist with their colours before Initialize takes the lists, and RebuildHandlers has to
    // follow so that the manager knows the new handler.
    Ref<DailyKnotHandler> AddHandler(const std::vector<std::vector<int>>& columns) {
        Node& handler = knots->node.AddChild("handler");
        std::vector<KnotList> lists;
        for (size_t x = 0; x < columns.size(); ++x) {
            KnotList& list = lists.emplace_back();
            for (size_t depth = 0; depth < columns[x].size(); ++depth) {
                const Ref<Knot> knot = Knot::Build(handler);
                knot->node.SetLocalPosition({0.2f * float(x), 0, 0.2f * float(depth)});
                knot->SetKnotId(columns[x][depth]);
                list.push_back(knot);
            }
        }
        const Ref<DailyKnotHandler> made = handler.Add<DailyKnotHandler>();
        made->Initialize(lists, 0.2f);
        knots->RebuildHandlers();
        return made;
    }

    // Needs a free slot, as the result is used at once. Slot and bobbin are linked in both
    // directions before the bobbin is marked as settled.
    Ref<DailyBobbinParent> Settle(int colour, int capacity) {
        const Ref<DailySlot> slot = row->GetAvailableSlot();
        const Ref<DailyBobbinParent> bobbin = DailyBobbinParent::Build(Node::Create("cell"));
        bobbin->Init(colour, capacity, Material(), Material());
        slot->SetBobbinParent(bobbin);
        bobbin->SetCurrentSlot(slot);
        bobbin->MarkSettledInSlot();
        return bobbin;
    }

    // Counts the knots that are no longer available but still stand in their columns. Once a rope
    // has taken them away they drop out of this number.
    static int Reserved(const DailyKnotHandler& handler) {
        int count = 0;
        for (int sub = 0; sub < handler.SubColumnCount(); ++sub) {
            for (int depth = 0; depth < handler.GetSubColumnCount(sub); ++depth) {
                count += handler.GetKnotAt(sub, depth)->GetIsAvailable() ? 0 : 1;
            }
        }
        return count;
    }

    Ref<DailySlotManager> row;
    Ref<DailyKnotManager> knots;
};

// A column offers the unbroken run of the colour from its front, so a blue knot behind a red one
// does not count.
TEST_F(DailyKnotSharingTest, ABobbinsRoomIsSharedAmongTheHandlersThatOfferItsColour) {
    // A offers 2 + 0 + 3 blue from its fronts, B offers 4: A gets 5 and B 4, and one knot's room stays open.
    const Ref<DailyKnotHandler> a = AddHandler({{Blue, Blue, Red}, {Red, Blue}, {Blue, Blue, Blue, Red}});
    const Ref<DailyKnotHandler> b = AddHandler({{Blue, Blue, Blue, Blue, Red}});
    const Ref<DailyBobbinParent> bobbin = Settle(Blue, 10);
    knots->CheckAllSlotBobbins();
    // One rope serves each handler, however many of its columns take part.
    EXPECT_EQ(knots->ActiveRopeCount(), 2);
    EXPECT_EQ(Reserved(*a), 5);
    EXPECT_EQ(Reserved(*b), 4);
    // Room is booked when the ropes start: 10 - 5 - 4 = 1, before a single knot has arrived.
    EXPECT_EQ(bobbin->RemainingCapacity(), 1);
    // The blue behind A's second column's red is no front: nothing serves the last knot.
    Wait(3);
    EXPECT_EQ(knots->ActiveRopeCount(), 0);
    EXPECT_EQ(bobbin->CurrentFilledKnots(), 9);
    // A began with nine knots and gave five.
    EXPECT_EQ(a->GetActiveKnotCount(), 4);
    EXPECT_EQ(b->GetFrontKnotId(0), Red);
    EXPECT_FALSE(knots->HasMatchForColor(Blue));
}

// The column has two knots more than the bobbin can take, so the test also shows that the surplus
// stays and closes up.
TEST_F(DailyKnotSharingTest, AFullBobbinCompletesWhenItsRopeEndsAndLeavesItsSlot) {
    const Ref<DailyKnotHandler> column = AddHandler({{Red, Red, Red, Red, Red, Red}});
    const Ref<DailyBobbinParent> bobbin = Settle(Red, 4);
    knots->CheckAllSlotBobbins();
    EXPECT_EQ(knots->ActiveRopeCount(), 1);
    Wait(2);
    EXPECT_TRUE(bobbin->IsComplete());
    EXPECT_EQ(column->GetActiveKnotCount(), 2);
    // The bobbin was the first to settle, so it stood in slot 0, which is free again.
    EXPECT_FALSE(row->GetSlot(0)->IsOccupied());
    // The two left behind have moved down to the front.
    EXPECT_FLOAT_EQ(column->GetFrontKnot(0)->node.LocalPosition().z, 0);
}

TEST_F(DailyKnotSharingTest, ARowOfBobbinsThatNoFrontServesIsOutOfSpace) {
    AddHandler({{Red, Red}});
    // Six blue bobbins take the slots while the one column shows red, so no rope could start for
    // any of them.
    for (int slot = 0; slot < 6; ++slot) Settle(Blue, 5);
    row->CheckOutOfSpace();
    EXPECT_TRUE(row->IsFailureEffectStarted());
}

}  // namespace
}  // namespace vintral::DailyPuzzleSystem
