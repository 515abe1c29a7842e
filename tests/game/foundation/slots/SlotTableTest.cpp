/*
 * Joins small lambdas to tables with known rows and checks what runs, in which order and for how
 * long. A join ties a function to a row and an owner, and running or collecting then follows the
 * order the table declares. The global tables are shared between the tests, so each test counts on
 * earlier joins having gone with their owners or at the app's end.
 */
#include <memory>

#include "game/foundation/slots/SlotTable.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using SlotTableTest = AppTest;

struct Owned final : engine::Object {};

// Tables are globals, as the game's are: their joins are statics that the app's end puts back.
SlotTable<std::vector<std::string>*> table{"Test", {"First", "Second", "Third"}};
SlotTable<> single{"Single", {"Only"}};
SlotChain<int> chain{"Chain", {"A", "B", "C"}};
SlotList<std::string> list{"List", {"X", "Y", "Z"}};

TEST_F(SlotTableTest, PlacesRunInTheTablesOrderWhateverTheOrderOfJoiningAndOnlyWhileTheirOwnersLive) {
    auto second = std::make_unique<Owned>();
    Owned first;
    table.Join("Third", first, [](auto* seen) { seen->push_back("Third"); });
    table.Join("Second", *second, [](auto* seen) { seen->push_back("Second"); });
    table.Join("First", first, [](auto* seen) { seen->push_back("First"); });
    // A second join of the same row does not replace the first: both run, in the order they
    // joined.
    table.Join("First", first, [](auto* seen) { seen->push_back("First again"); });

    std::vector<std::string> seen;
    table.Run(&seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"First", "First again", "Second", "Third"}));
    EXPECT_TRUE(table.IsJoined("Second"));

    // Destroying the owner is all it takes to end its join. The row stays in the table, and the
    // others run as before.
    second.reset();
    seen.clear();
    table.Run(&seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"First", "First again", "Third"}));
    EXPECT_FALSE(table.IsJoined("Second"));
}

TEST_F(SlotTableTest, AJoinOfAPlaceThatNoTableHoldsIsRefused) {
    Owned owner;
    EXPECT_THROW(single.Join("Other", owner, [] {}), std::invalid_argument);
}

TEST_F(SlotTableTest, AChainStopsAtThePlaceThatHandlesTheCallAndAListCollectsInOrder) {
    Owned owner;
    std::vector<std::string> asked;
    chain.Join("C", owner, [&](int) {
        asked.push_back("C");
        return true;
    });
    // With 2, A declines and B handles the call, so C is never asked. With 1, B would decline too
    // and C would be reached.
    chain.Join("B", owner, [&](int value) {
        asked.push_back("B");
        return value > 1;
    });
    chain.Join("A", owner, [&](int) {
        asked.push_back("A");
        return false;
    });
    EXPECT_TRUE(chain.RunUntilHandled(2));
    EXPECT_EQ(asked, (std::vector<std::string>{"A", "B"}));

    list.Join("Z", owner, [] { return std::string("z"); });
    list.Join("X", owner, [] { return std::string("x"); });
    // Y has no join and adds nothing, not even an empty string, so three rows give two values.
    EXPECT_EQ(list.Collect(), (std::vector<std::string>{"x", "z"}));
}

TEST_F(SlotTableTest, TheCallersOwnStepsKeepTheirPlacesBetweenTheRowsJoinedOrNot) {
    Owned owner;
    table.Join("Third", owner, [](auto* seen) { seen->push_back("Third"); });
    table.Join("First", owner, [](auto* seen) { seen->push_back("First"); });

    std::vector<std::string> seen;
    // The steps are passed out of table order on purpose. Each runs after the joins of its row,
    // and the one for Second keeps its place though nothing has joined there.
    table.RunWith({{"Second", [&] { seen.push_back("own after Second"); }},
                   {"First", [&] { seen.push_back("own after First"); }},
                   {"Third", [&] { seen.push_back("own after Third"); }}},
                  &seen);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"First", "own after First", "own after Second", "Third", "own after Third"}));
    EXPECT_THROW(table.RunWith({{"Fourth", [] {}}}, &seen), std::invalid_argument);
}

TEST_F(SlotTableTest, EveryTableIsListedWithItsPlacesWhileItExists) {
    // Counted first because the global tables are listed too, so only the difference is checked.
    const auto count = AllSlotTables().size();
    {
        SlotTable<> table{"Listed", {"One", "Two"}};
        ASSERT_EQ(AllSlotTables().size(), count + 1);
        EXPECT_EQ(AllSlotTables().back()->table, "Listed");
        EXPECT_EQ(AllSlotTables().back()->names.size(), 2u);
    }
    EXPECT_EQ(AllSlotTables().size(), count);
}

}  // namespace
