#include "game/economy/EconomyTest.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/InstallOffers.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "services/publisher/LtvManager.h"

namespace vintral {
namespace {

class OffersInstallTest : public AppTest {
protected:
    void Start() {
        OlvendSDK::LtvManager::GetInstance().IapLifetimeRevenue = 3.5f;
        engine::Scenes::Register("Offers", [](engine::Node& root) {
            InstallConfiguration(root);
            InstallSound(root);
            InstallPopups(root);
            InstallEffects(root);
            InstallEconomy(root);
            InstallOffers(root);
        });
        engine::Scenes::Load(0);
        Wait(3);
    }
};

TEST_F(OffersInstallTest, TheStoreSeedsTheHistoryAndTheSavesResetEmptiesIt) {
    Start();
    EXPECT_EQ(VintralSegmentation::GetTotalSaleCount(30), 1);
    EXPECT_DOUBLE_EQ(VintralSegmentation::GetLtv(30), 3.5);

    // A second scene joins no second time: one seed, one reset.
    engine::Scenes::Load(0);
    Wait(1);
    PlayerData::Reset();
    // The history in memory goes with the store's.
    EXPECT_EQ(VintralSegmentation::GetTotalSaleCount(30), 0);
}

}  // namespace
}  // namespace vintral
