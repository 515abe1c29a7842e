// The endless stitch as the clock walk plays it: a chain of a free card, an advert's, another free one and a paid one
// that stays in front once reached; each card taken names its good by its place in the chain.

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "support/ClockWalk.h"

namespace vintral {
namespace {

using Card = EndlessStitchRemoteConfig::Card;

Card MakeCard(int action, int coins, std::string productId = {}) {
    Card card;
    card.buttonAction = action;
    card.productId = std::move(productId);
    card.goods = {{0, coins, 0}};
    return card;
}

class EndlessStitchWalk final : public WalkedFeature {
public:
    void Start(AppTest& test) override {
        PlayerData::Level.Set(199);
        EndlessStitchRemoteConfig config;
        config.enabled = true;
        config.cards = {MakeCard(EndlessStitchRemoteConfig::Free, 1), MakeCard(EndlessStitchRemoteConfig::Advert, 2),
                        MakeCard(EndlessStitchRemoteConfig::Free, 4),
                        MakeCard(EndlessStitchRemoteConfig::Paid, 8, "walk.card")};
        auto& remote = Node::Create("remote").Add<RemoteManager>();
        auto& record = remote.Record<SegmentedEndlessStitchRemoteConfig>();
        record.enabled = true;
        record.ltvBands = {LtvBand<EndlessStitchRemoteConfig>{0, 1e6, config}};
        _manager = &Node::Create("endless").Add<EndlessStitchManager>();
        _manager->Initialize();
        test.Step(2);
    }

    std::optional<int64_t> Window() override {
        if (_manager->CurrentState() != CycleState::Active) return std::nullopt;
        return Saved().lastProgressAnchorUtcTicks;
    }

    std::string Holding() override { return fmt::format("front {}", _manager->GetProgressIndex()); }

    void Act(AppTest& test, std::mt19937&) override {
        // As the popup takes the front card: its goods, then the chain moves on.
        const int front = _manager->GetProgressIndex();
        const Card* card = _manager->GetCurrentCard();
        if (!card || _manager->CurrentState() != CycleState::Active) return;
        const Card taken = *card;
        _manager->ApplyGoods(taken);
        _manager->TryAdvanceProgress();
        // A paid card is bought again each time it stays in front: only the others are goods paid once.
        if (taken.buttonAction != EndlessStitchRemoteConfig::Paid) _paid.push_back(fmt::format("card {}", front));
        test.Step();
    }

    std::vector<std::string> TakePaid() override { return std::exchange(_paid, {}); }

private:
    static EndlessStitchPlayerData Saved() {
        return PlayerData::EndlessStitchPlayerDataJson.Load<EndlessStitchPlayerData>("");
    }

    EndlessStitchManager* _manager = nullptr;
    std::vector<std::string> _paid;
};

const WalkedFeatureRegistrar registrar{"the endless stitch", [] { return std::make_unique<EndlessStitchWalk>(); }};

}  // namespace
}  // namespace vintral
