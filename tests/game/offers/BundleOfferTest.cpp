/*
 * Checks how a remote bundle record picks a product from the player's purchase history. Each step
 * fills the bands and the method, then reads the result through Chosen, which turns an empty
 * answer into "none". The history is static state outside the record, so the fixture calls
 * EnsureLoaded before a test adds purchases.
 */
#include "game/offers/bundle/BundleOfferRemoteConfig.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

BundleOfferRemoteConfig::SegmentBand Band(double min, double max, std::string id) {
    ShopProduct bundle;
    bundle.uniqueId = std::move(id);
    return {min, max, {bundle}};
}

class BundleOfferTest : public AppTest {
protected:
    BundleOfferTest() { VintralSegmentation::EnsureLoaded(true); }

    std::string Chosen() const {
        const std::optional<ShopProduct> bundle = remote.GetBundle();
        return bundle ? bundle->uniqueId : "none";
    }

    BundleOfferRemoteConfig remote;
};

TEST_F(BundleOfferTest, ABandHoldsItsLowerBoundAndNotItsUpper) {
    // Three purchases, one second apart, give a sale count of 3, which lies in the band from 1 to
    // 5 but not in the one from 0 to 1.
    for (int index = 0; index < 3; ++index) {
        VintralSegmentation::AddToPurchaseList(engine::DateTime::UtcNow().AddSeconds(-index), 1);
    }
    remote.segmentationMethod = SegmentationMethod::TotalSaleCount;
    remote.segmentBands = {Band(0, 1, "none yet"), Band(1, 5, "some")};
    EXPECT_EQ(Chosen(), "some");
    // 3 is both the end of the first band and the start of the second, so only the second holds
    // it.
    remote.segmentBands = {Band(0, 3, "below"), Band(3, 5, "from three")};
    EXPECT_EQ(Chosen(), "from three");
    remote.segmentBands = {Band(0, 3, "below")};
    EXPECT_EQ(Chosen(), "none");

    // A band without a bundle, or a method that does not exist, offers nothing.
    remote.segmentBands = {BundleOfferRemoteConfig::SegmentBand{3, 5, {}}};
    EXPECT_EQ(Chosen(), "none");
    remote.segmentBands = {Band(0, 100, "any")};
    // The band from 0 to 100 holds the count of 3, which leaves the method as the only reason for
    // "none".
    remote.segmentationMethod = static_cast<SegmentationMethod>(9);
    EXPECT_EQ(Chosen(), "none");
}

}  // namespace
}  // namespace vintral
