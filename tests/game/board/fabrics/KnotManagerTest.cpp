/*
 * Checks how KnotManager divides knots and rainbow blocks among fabrics. Shares depend on the room
 * left in the bobbin and the run each fabric offers, rainbow places on the number of rows and the
 * rule for the current try, and a repainted block must lie beyond the rows in view.
 */
#include "game/board/fabrics/FabricTest.h"
#include "game/levels/format/RainbowFabricRemoteConfig.h"

namespace vintral {
namespace {

using KnotManagerTest = FabricTest;

TEST_F(KnotManagerTest, SharesOutEvenlyWithinRunsAndRoom) {
    // Take {40, 5, 40} with room for 60: an even 20 each is more than the short run has, so it
    // gives 5 and the others split 55 into 28 and 27. A merge member has room for 20, so with 8
    // filled it needs 12; one fabric that has them all supplies them alone, otherwise they are
    // shared as 5 and 7.
    const struct {
        std::vector<int> runs;
        int filled;
        bool isMerge;
        std::vector<int> shares;
    } cases[] = {
        {{40, 5, 40}, 0, false, {28, 5, 27}}, {{3, 3}, 56, false, {2, 2}}, {{1, 1, 10}, 58, false, {1, 1, 0}},
        {{10, 10}, 60, false, {0, 0}},        {{5, 12}, 8, true, {0, 12}}, {{5, 9}, 8, true, {5, 7}},
    };
    for (const auto& test : cases) {
        const Ref<BobbinParent> bobbin = SeatBobbin(0);
        if (test.isMerge) {
            bobbin->SetIsMergeBobbin(true);
            bobbin->GetBobbinModel()->SetMergeBobbin();
        }
        bobbin->GetBobbinModel()->IncreaseCurrentOpenRopeValue(test.filled, false);
        FabricList fabrics;
        for (const int run : test.runs) {
            fabrics.emplace_back(AddFabric({{0, run}, {1, 45 - run}}))->CalculateActiveKnotCount(bobbin);
        }
        std::vector<int> shares(fabrics.size());
        for (const Share& share : KnotManager::GetKnotDistribution(fabrics, bobbin)) {
            shares.at(IndexOf(fabrics, share.handler)) = share.count;
        }
        EXPECT_EQ(shares, test.shares);
    }
}

TEST_F(KnotManagerTest, RainbowBlocksThatAShortFabricCannotTakeGoToTheOthers) {
    RainbowFabricRemoteConfig config{.enabled = true};
    const KnotManager::Records records{AddFabric({{0, 5 * 17}}).GetData(), AddFabric({{0, 5 * 9}}).GetData(),
                                       AddFabric({{0, 5 * 8}}).GetData()};
    const auto place = [&](int tries, int defaultCount) {
        KnotManager::ApplyRainbowFabricIndexesEvenly(records, tries, config, 1, false, defaultCount, true);
        std::vector<int> counts;
        for (const auto& record : records) counts.push_back(Count(record->rainbowFabricIndexes));
        return counts;
    };
    // Three blocks go round the fabrics, but 8 rows have no place for one, so the first fabric
    // takes a second.
    EXPECT_EQ(place(0, 3), (std::vector{2, 1, 0}));
    EXPECT_EQ(place(0, 100), (std::vector{3, 1, 0}));
    EXPECT_EQ(records[0]->rainbowFabricIndexes, (std::vector{4, 8, 12}));

    // The first number is the try from which a rule holds, and the list need not be sorted: 2
    // tries fall under 0, and 4 under 3, not 5.
    config.rainbowKnotData = {{5, 1, 4, 4}, {0, -1, 4, 4}, {3, 1, 3, 3}};
    EXPECT_EQ(place(2, 1), (std::vector{0, 0, 0})) << "the rule for the first tries has no chance";
    EXPECT_EQ(place(4, 0), (std::vector{2, 1, 0})) << "the rule from the third try on is in force";
}

TEST_F(KnotManagerTest, OnlyABlockOutOfViewPaysForARainbow) {
    const KnotHandler& visible = AddFabric({{2, 60}});
    EXPECT_FALSE(KnotManager::Instance()->InstanceChangeKnotIdForRainbowFabric(1, 2));

    const KnotHandler& tall = AddFabric({{0, 200}, {2, 40}});
    // Colour 2 starts at row 40, beyond the rows in view; of its 40 knots the last block of 20 is
    // repainted.
    EXPECT_TRUE(KnotManager::Instance()->InstanceChangeKnotIdForRainbowFabric(1, 2));
    EXPECT_EQ(RunsOf(visible), (Runs{{2, 60}}));
    EXPECT_EQ(RunsOf(tall), (Runs{{0, 200}, {2, 20}, {1, 20}}));
}

}  // namespace
}  // namespace vintral
