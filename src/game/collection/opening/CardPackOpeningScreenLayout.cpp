/*
 * Builds the nodes of the pack screen once, and lays out the card slots anew for each pack. Nodes
 * added later lie over earlier ones, so the order in `Build` is also the order of the layers:
 * glows, slots, pack, sparkles, then the prompt and the tap area. `BuildCardDisplayLayout` reads
 * the size of `_cards`, so the cards must exist before it is called.
 */
#include "engine/ui/Particles.h"
#include "game/collection/opening/CardPackAlbumCompletedComponent.h"
#include "game/collection/opening/CardPackCollectionCompletedComponent.h"
#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/collection/opening/CardView.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {
namespace {

constexpr Vec2 PackSize{700, 940};
constexpr Vec2 SlotSpacing{36, 70};

kit::Widget PackLayer(NodeArg pack, const char* art) {
    return kit::Icon(pack, art, 0).Size(PackSize);
}

}  // namespace

Ref<CardPackOpeningScreen> CardPackOpeningScreen::Build(Node& parent) {
    return Assemble<
        CardPackOpeningScreen>(parent, "CardPackOpeningScreen", [](CardPackOpeningScreen& self, Node& root) {
        self.canvasGroup = kit::Widget(root).Hidden().Blocking();
        self.blackScreen = kit::Backdrop(root).Hidden();
        self.rays = kit::Rays(root, 1900, kit::Reward.WithAlpha(0.3f)).At(0, 40).Scaled(0);
        kit::Halo(self.rays, 1500, kit::Frame.WithAlpha(0.5f));
        self.headerTransform = kit::ScreenTitle(root, "Card Pack").Scaled(0);
        self._cardGlows = kit::Group(root, "cardGlows");
        self.cardDisplayMainContainer = kit::Column(root, SlotSpacing.y).At(0, 100);

        const kit::Widget pack = kit::Box(root, PackSize, "cardPackView").Into(self.cardPackView);
        self.cardPackBackImage = PackLayer(pack, "packs/pack1_back");
        // Added between the back and the front, so that the cards inside seem to stand in the
        // pack.
        self.cardHolder = kit::Box(pack, {}, "cardHolder").At(0, 10);
        self.cardPackFrontImage = PackLayer(pack, "packs/pack1_front").Shining();
        PackLayer(pack, "packs/pack1_cover").Into(self.cardPackCoverImage, self.cardPackCoverCg);
        self._cardSparkles = kit::Group(root, "cardSparkles");
        self.tearParticles = kit::Box(root, {}).At(0, 370)->Add<ui::Particles>(ui::ParticleStyle::Confetti(60));

        kit::TapPrompt(root, {}).Scaled(0).Into(self.tapInfoText);
        // With its left edge on the right edge of the screen, the bar waits just out of sight;
        // `OpenSideBar` moves it in by its own width.
        const kit::Widget bar = kit::Box(root, {380, 170}, "sideBar").Pivot(ui::Left).At(ui::Right, {0, 980}).Hidden();
        const kit::Widget felt = kit::Felt(bar, {}).Fill({0, 0, -140, 0});
        self.sideBar = bar;
        self.backpack = kit::Icon(felt, "star", 150).At(ui::Left, {90, 4});
        self.sideBarText = kit::Label(felt, {}, 80).Size({180, 110}).At(ui::Left, {264, 0});
        self.starContainer = kit::Group(root, "starContainer");
        self.fullscreenBtn = kit::TapArea(root, "fullscreenBtn").OnClick(self, &CardPackOpeningScreen::OnTap).Hidden();

        self.albumCompletedComponent = CardPackAlbumCompletedComponent::Build(root);
        self.collectionCompletedComponent = CardPackCollectionCompletedComponent::Build(root);
    });
}

void CardPackOpeningScreen::BuildCardDisplayLayout() {
    constexpr Vec2 Room{1030, 1500};
    cardDisplayMainContainer->DestroyChildren();
    _ghostCards.clear();
    // Up to nine cards stand three to a row, more stand four to a row: ten cards make rows of 4, 4
    // and 2.
    const int rowSize = Count(_cards) < 10 ? 3 : 4;
    Ref<Node> row;
    for (int i = 0; i < Count(_cards); ++i) {
        if (i % rowSize == 0) row = kit::Row(cardDisplayMainContainer, SlotSpacing.x);
        _ghostCards.push_back(kit::Box(row, CardView::Size, "ghostCard"));
    }
    // The size is read just below, and the slot positions when the cards are dealt, so the layout
    // cannot wait for a later pass.
    ui::RebuildLayout(cardDisplayMainContainer);

    // A few cards are shown larger, and many smaller.
    constexpr float LargestScale = 1.3f;
    // Nine cards with their gaps measure 1035 by 1496, so the width decides: 1030 / 1035 gives a
    // scale of about 0.995. The lower bound of 1 keeps an empty container from dividing by zero.
    const Vec2 fit = Room / glm::max(ui::RectOf(cardDisplayMainContainer).Size(), Vec2(1));
    const float scale = std::min({fit.x, fit.y, LargestScale});
    cardDisplayMainContainer->SetLocalScale(scale);
    // A card that turns on its way writes its own height, so its scale must mean the same in the pack as in its slot.
    cardHolder->SetLocalScale(scale);
}

}  // namespace vintral::CollectionSystem
