#include "game/offers/InstallOffers.h"

#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/offers/segmentation/VintralSegmentation.h"

namespace vintral {
namespace {

/// The history is fed by the purchasing manager, which outlives the scenes: it joins once, for as long as that lives.
void JoinSegmentation() {
    const Ref<PurchasingManager> purchases = PurchasingManager::Instance();
    if (StoreReadyNotices.IsJoined("VintralSegmentation.InitVintralLtv")) return;
    StoreReadyNotices.Join("VintralSegmentation.InitVintralLtv", purchases,
                           [] { VintralSegmentation::InitVintralLtv(); });
    PurchaseNotices.Join("VintralSegmentation.AddToPurchaseList", purchases, [](double rise) {
        VintralSegmentation::AddToPurchaseList(ServerTimeProvider::UtcNowOrDevice(), rise);
    });
    PlayerDataResetSteps.Join("VintralSegmentation.ResetSegmentationData", purchases,
                              [] { VintralSegmentation::ResetSegmentationData(); });
}

}  // namespace

void InstallOffers(Node& /*root*/) {
    JoinSegmentation();
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Offers", InstallOffers);

}  // namespace vintral
