// The weekly offer as the clock walk plays it: two offers for every player, of one purchase and of two, each paying a
// currency of its own, so that a purchase is told by its currency and counted against the window's stock.

#include <fmt/format.h>

#include "app/walks/Balances.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "support/ClockWalk.h"

namespace vintral {
namespace {

struct Sold {
    const char* id;
    int limit;
    GoodType good;
};
const Sold Offers[] = {{"once", 1, GoodType::Scissors}, {"twice", 2, GoodType::Shuffle}};
constexpr int Paid = 3;

class ScheduledOfferWalk final : public WalkedFeature {
public:
    void Start(AppTest& test) override {
        PlayerData::Level.Set(30);
        for (size_t offer = 0; offer < std::size(Offers); ++offer) _counted[offer] = BalanceOf(Offers[offer].good);
        VintralSegmentation::EnsureLoaded(true);
        *PurchasingManager::Initialized = true;
        ScheduledOfferManager::ConsumeAutoPopupForNextLanding();
        RemoteManager& remote = engine::Node::Create("remote").Add<RemoteManager>();
        ScheduledOfferRemoteConfig& config = remote.Record<ScheduledOfferRemoteConfig>();
        config.enabled = true;
        config.unlockLevel = 1;
        // Six days of every week: the walk finds a window most of the time. With the cooldown, the window ends further
        // off than the allowed days for its first two, which the schedule meets at every start.
        config.maxAllowedRemainingDays = 7;
        config.occurrences = {WeeklyOccurrence{1, 0, 6 * 86400, 3 * 86400}};
        config.scheduledOffers.clear();
        for (const Sold& sold : Offers) {
            ScheduledOffer offer;
            offer.uniqueId = sold.id;
            offer.productId = fmt::format("product.{}", sold.id);
            offer.goods = {ShopGood{sold.good, Paid, 0}};
            offer.segValMin = 0;
            offer.segValMax = 10;
            offer.buyCountLimit = sold.limit;
            config.scheduledOffers.push_back(offer);
        }
        config.Clamp();
        engine::Node::Create("offer").Add<ScheduledOfferManager>();
        test.Step(2);
    }

    std::optional<int64_t> Window() override {
        const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
        if (!manager || manager->CurrentState() != CycleState::Active || !manager->SoPlayerData()) return std::nullopt;
        return manager->SoPlayerData()->lastSeenAnchorUtcTicks;
    }

    std::string Holding() override {
        const ScheduledOfferPlayerData& record = *ScheduledOfferManager::Instance()->SoPlayerData();
        std::string held;
        for (const Sold& sold : Offers) {
            ScheduledOffer offer;
            offer.uniqueId = sold.id;
            held += fmt::format("{} bought {}; ", sold.id, record.GetPurchaseCount(offer));
        }
        return held;
    }

    void Act(AppTest& test, std::mt19937&) override {
        // The popup's purchase, finished by the store: the goods, the purchase counted, and the popup's close.
        const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
        if (manager && manager->ShouldShowSystem() && manager->HowManyCurOfferSaleAvailable() != 0) {
            const ScheduledOffer offer = *manager->CurrentOffer();
            offer.Use("scheduled_offer");
            manager->SavePurchase(&offer);
            // The window's stock: the n-th purchase of an offer in its window, which no window sells twice.
            _paid.push_back(fmt::format("{} #{}", offer.uniqueId, manager->SoPlayerData()->GetPurchaseCount(offer)));
            manager->SetNewOffer();
        }
        test.Step();
    }

    std::vector<std::string> TakePaid() override {
        // Every purchase's goods are in: none is paid but by a purchase.
        for (size_t at = 0; at < std::size(Offers); ++at) {
            for (; BalanceOf(Offers[at].good) >= _counted[at] + Paid; _counted[at] += Paid) ++_granted;
        }
        EXPECT_EQ(_granted, _purchases + int(_paid.size()));
        _purchases += int(_paid.size());
        return std::exchange(_paid, {});
    }

private:
    int _counted[std::size(Offers)] = {};
    std::vector<std::string> _paid;
    int _granted = 0;
    int _purchases = 0;
};

const WalkedFeatureRegistrar registrar{"the weekly offer", [] { return std::make_unique<ScheduledOfferWalk>(); }};

}  // namespace
}  // namespace vintral
