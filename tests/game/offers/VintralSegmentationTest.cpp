/*
 * Exercises the purchase history behind VintralSegmentation through its static functions: the
 * statistics over a window of days, the stored text, the seeding from lifetime revenue and the
 * choice of a segment. The history is shared static state, mirrored in PlayerData::IAPHistory, so
 * the fixture calls EnsureLoaded(true) before each test body. Purchases go in through
 * AddToPurchaseList, mostly by way of Bought, and a test that needs a second clean history calls
 * ResetSegmentationData or Restart in between.
 */
#include "engine/core/Calendar.h"
#include "game/foundation/registry/DebugCategories.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "services/publisher/LtvManager.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Seg = VintralSegmentation;

class VintralSegmentationTest : public AppTest {
protected:
    VintralSegmentationTest() { Seg::EnsureLoaded(true); }

    /// Purchases a minute apart, the last one now.
    static void Bought(std::initializer_list<double> prices) {
        // Starts one step too early because the loop adds its minute before it stores: three
        // prices start at 180 seconds ago and land at 120, 60 and 0 seconds ago. Distinct times
        // matter, since a second purchase on the same tick is dropped.
        DateTime when = DateTime::UtcNow().AddSeconds(-60.0 * static_cast<double>(prices.size()));
        for (const double price : prices) Seg::AddToPurchaseList(when = when.AddSeconds(60), price);
    }
};

TEST_F(VintralSegmentationTest, AnEmptyHistoryGivesZeroEverywhere) {
    for (const auto method : {SegmentationMethod::Ltv, SegmentationMethod::AverageSale, SegmentationMethod::BiggestSale,
                              SegmentationMethod::SmallestSale, SegmentationMethod::ModeValue,
                              SegmentationMethod::TotalSaleCount, SegmentationMethod::AvgOfMaxPurchases}) {
        EXPECT_EQ(Seg::GetSegmentValue(method, 30), 0) << static_cast<int>(method);
    }
    EXPECT_EQ(Seg::GetTotalSaleCountInRange(30, 0, 100), 0);
}

TEST_F(VintralSegmentationTest, TheStatisticsOfAHistory) {
    // The free purchase counts towards the seven sales but not towards the average (21 / 6 = 3.5)
    // or the smallest sale. The 4 further down equals the mean of the five largest prices, (6 + 5
    // + 4 + 3 + 2) / 5.
    Bought({1, 2, 3, 4, 5, 6, 0});
    EXPECT_DOUBLE_EQ(Seg::GetLtv(30), 21);
    EXPECT_DOUBLE_EQ(Seg::GetAverageSale(30), 3.5);
    EXPECT_EQ(Seg::GetTotalSaleCount(30), 7);
    EXPECT_DOUBLE_EQ(Seg::GetBiggestSale(30), 6);
    EXPECT_DOUBLE_EQ(Seg::GetSmallestSale(30), 1);
    EXPECT_DOUBLE_EQ(Seg::GetAvgOfMaxPurchases(30), 4);
    // Both bounds belong to the range: 2, 3 and 4 are counted.
    EXPECT_EQ(Seg::GetTotalSaleCountInRange(30, 2, 4), 3);
    EXPECT_EQ(Seg::GetLtv(0), 0);
    EXPECT_EQ(Seg::GetLtv(-3), 0);
}

TEST_F(VintralSegmentationTest, TheModeIsTheMostFrequentAndOfEqualsTheOneFirstBoughtLast) {
    // In {20, 10, 10, 20} both prices occur twice, and 10 wins because its first purchase came
    // after that of 20. 4.994 is counted together with 4.99, and free purchases take part here,
    // unlike in the average.
    const struct {
        std::initializer_list<double> prices;
        double mode;
    } cases[] = {
        {{10, 10, 20}, 10}, {{20, 10, 10, 20}, 10}, {{20, 10}, 10}, {{4.994, 4.99, 7}, 4.99}, {{0, 0, 3}, 0},
    };
    for (const auto& [prices, mode] : cases) {
        Seg::ResetSegmentationData();
        Bought(prices);
        EXPECT_DOUBLE_EQ(Seg::GetModeValue(30), mode);
    }
    // Still the history of the last case, {0, 0, 3}: the lower bound of 1 shuts out the zeros.
    EXPECT_DOUBLE_EQ(Seg::GetModeValueInRange(30, 1, 5), 3);
}

TEST_F(VintralSegmentationTest, TheWindowHoldsItsLastDayExactlyAndNoTickMore) {
    // The purchase exactly 30 days old counts and the one a tick older does not. The one two days
    // ahead counts as well, so the sum is 5 + 11 = 16; the wide window adds the 7.
    const DateTime now = DateTime::UtcNow();
    Seg::AddToPurchaseList(now.AddDays(-30), 5);
    Seg::AddToPurchaseList(now.AddDays(-30) - TimeSpan::FromTicks(1), 7);
    Seg::AddToPurchaseList(now.AddDays(2), 11);
    EXPECT_DOUBLE_EQ(Seg::GetLtv(30), 16);
    EXPECT_DOUBLE_EQ(Seg::GetLtv(5000), 23);
}

TEST_F(VintralSegmentationTest, TheHistoryKeepsOneEntryATickAndAThousandAtMost) {
    const DateTime start = DateTime::UtcNow().AddDays(-10);
    Seg::AddToPurchaseList(start, 1);
    Seg::AddToPurchaseList(start, 2);
    EXPECT_DOUBLE_EQ(Seg::GetLtv(30), 1);
    // With the first entry this makes 1001 purchases, one over the limit. The oldest, priced 1, is
    // the one to go, which the smallest sale of 3 shows.
    for (int index = 1; index <= 1000; ++index) Seg::AddToPurchaseList(start.AddSeconds(index), 3);
    EXPECT_EQ(Seg::GetTotalSaleCount(30), 1000);
    EXPECT_DOUBLE_EQ(Seg::GetSmallestSale(30), 3);
}

TEST_F(VintralSegmentationTest, TheHistoryOutlivesTheAppAndASpoiledOneReadsAsEmpty) {
    Bought({2.5, 9});
    Step();
    Restart();
    EXPECT_DOUBLE_EQ(Seg::GetLtv(30), 11.5);
    EXPECT_NE(PlayerData::IAPHistory.Get().find("\"Ticks\""), std::string::npos);

    // Broken text, the wrong kind of value at each depth, and null. The text is set after the
    // restart, so it is in place before the new run is first asked for a count.
    for (const char* spoiled : {"{", "[]", R"({"entries":7})", R"({"entries":[{"Ticks":"x","Price":1}]})", "null"}) {
        Restart();
        PlayerData::IAPHistory.Set(spoiled);
        EXPECT_EQ(Seg::GetTotalSaleCount(30), 0) << spoiled;
    }
}

TEST_F(VintralSegmentationTest, SeedingAddsTheLifetimeRevenueOnceAndAgainAfterAReset) {
    // A revenue of zero still adds an entry. The count, not the sum, shows that the second call
    // added nothing.
    OlvendSDK::LtvManager::GetInstance().IapLifetimeRevenue = 0;
    Seg::InitVintralLtv();
    Seg::InitVintralLtv();
    EXPECT_EQ(Seg::GetTotalSaleCount(30), 1);
    EXPECT_EQ(Seg::GetLtv(30), 0);

    Seg::ResetSegmentationData();
    EXPECT_EQ(PlayerData::IAPHistory.Get(), R"({"entries":[]})");
    // 12.5 has an exact float form, so widening it to double does not disturb the comparison.
    OlvendSDK::LtvManager::GetInstance().IapLifetimeRevenue = 12.5f;
    Seg::InitVintralLtv();
    EXPECT_DOUBLE_EQ(Seg::GetLtv(30), 12.5);
}

TEST_F(VintralSegmentationTest, ChoosingASegment) {
    Bought({5, 5, 20});
    // The result is an index into this list. The empty band is passed over but keeps its place, so
    // {10, 30} is 2.
    const std::vector<std::optional<SegmentBounds>> bands{std::nullopt, SegmentBounds{0, 10}, SegmentBounds{10, 30},
                                                          SegmentBounds{30, 100}};
    // Ltv 30: inclusive above takes the band that ends at 30, exclusive the next one.
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::Ltv, bands, true, "Test"), 2u);
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::Ltv, bands, false, "Test"), 3u);
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::BiggestSale, bands, true, "Test"), 2u);
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::ModeValueInRange, bands, true, "Test"), 1u);
    EXPECT_TRUE(
        WasLogged("[Test] Change your remote! SegmentationMethod.ModeValueInRange is currently not supported. "
                  "Falling back to ModeValue segmentation."));
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::Ltv, {SegmentBounds{100, 200}}, true, "Test"), std::nullopt);

    // Counting within each band's own bounds: two purchases in the first, one in the second; all zero chooses none.
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::TotalSaleCountInRange, bands, true, "Test"), 1u);
    // The price 5 lies on the shared bound, so both bands count two purchases; the earlier one
    // wins the tie.
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::TotalSaleCountInRange, {SegmentBounds{0, 5}, SegmentBounds{5, 9}},
                                 true, "Test"),
              0u);
    EXPECT_EQ(Seg::ChooseSegment(SegmentationMethod::TotalSaleCountInRange, {SegmentBounds{50, 60}}, true, "Test"),
              std::nullopt);
}

TEST_F(VintralSegmentationTest, TheDeveloperMenusPageFillsAndEmptiesTheHistory) {
    const auto entries = DebugCategories().Entries();
    const auto page = std::ranges::find_if(entries, [](const auto& entry) { return entry.first == "Segmentation"; });
    ASSERT_NE(page, entries.end());
    const std::unique_ptr<DebugOptionSet> options = page->second();
    // FAIL leaves just this lambda, so after an unknown name the test goes on to its next check.
    const auto press = [&](std::string_view name) {
        for (const DebugOption& option : options->Options()) {
            if (option.name == name) return option.press();
        }
        FAIL() << "no option " << name;
    };
    // An empty count stands for five purchases.
    press("AddDummyPurchases");
    EXPECT_EQ(Seg::GetTotalSaleCount(365), 5);
    for (const DebugOption& option : options->Options()) {
        if (option.name == "DummyPurchaseCount") option.setNumber(7);
    }
    press("AddDummyPurchases");
    EXPECT_EQ(Seg::GetTotalSaleCount(365), 12);
    press("ClearPurchaseData");
    EXPECT_EQ(Seg::GetTotalSaleCount(365), 0);
}

}  // namespace
}  // namespace vintral
