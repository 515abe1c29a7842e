#include "engine/ui/RectTransform.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/offers/coinrush/ProgressOfferTierView.h"
#include "support/AppTest.h"

using namespace engine;
using namespace vintral;

namespace {

class CoinRushClaimBurstTest : public AppTest {
protected:
    CoinRushClaimBurstTest() {
        InstallSound(Scenes::Root());
        ui::RectOf(overlay).SetSize({1080, 1920});
        ui::RectOf(list).SetSize({1080, 1920});
    }

    /// Where the burst of a claim on a card at that height stands as it starts, and once it has flown.
    std::pair<float, float> Flight(float cardY) {
        const Ref<ProgressOfferTierView> card = ProgressOfferTierView::Build(list);
        ui::RectOf(card->node).SetAnchored({0, cardY});
        card->SetRewardOverlayRoot(overlay);
        card->PlayCoinRewardBurst(500);
        Node& burst = *overlay.Children().back();
        const float start = burst.Position().y;
        // Past the pop, before the fade ends and the burst goes.
        Wait(0.185 + 0.4);
        return {start, burst.Position().y};
    }

    Node& overlay = Node::Create("overlay");
    Node& list = Node::Create("list");
};

TEST_F(CoinRushClaimBurstTest, RisesFromEveryCardOfTheList) {
    for (const float cardY : {700.0f, 0.0f, -700.0f}) {
        const auto [start, end] = Flight(cardY);
        EXPECT_GT(end - start, 150) << "a card at " << cardY;
    }
}

}  // namespace
