/*
 * Shows a star chest with its price and a bubble that lists its rewards. Static events link the
 * chests: opening one bubble tells the others to close, and CloseAll closes them all. Claiming is
 * only announced, with the chest's id, for a listener to carry out.
 */
#include "game/collection/chests/CollectionStarChestWidget.h"

#include "game/collection/views/CollectionWidgets.h"
#include "game/collection/views/TimedBubble.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {
namespace {

Sprite ResolveChestSprite(int chestId) {
    constexpr int ChestPictures = 3;
    // Ids count from 0 and pictures from 1: id 0 gives "chest1", id 2 gives "chest3", and id 5 is
    // held at "chest3".
    return Sprite::Named(fmt::format("chest{}", std::clamp(chestId + 1, 1, ChestPictures)));
}

}  // namespace

Ref<CollectionStarChestWidget> CollectionStarChestWidget::Build(Node& parent, std::string name) {
    const kit::Widget row = kit::Box(parent, {900, 280}, std::move(name));
    return AssembleOn<CollectionStarChestWidget>(row, [&](CollectionStarChestWidget& self, Node&) {
        self.separator = kit::Seam(row, 820).At(ui::Bottom);
        const kit::Widget claim =
            kit::Button(row, "claimButton", "0", kit::Go, kit::HalfButton).At(ui::Right, {-250, 6});
        // The id is read at the time of the tap, so the handler stays right when Set gives the
        // widget another chest.
        claim.Into(self.claimButton, self.starCostText).OnClick(self, [&self] { OnClaimClicked.Raise(self._chestId); });

        const kit::Widget chest = kit::Box(row, {170, 220}, "chest").At(ui::Left, {150, 0});
        kit::Halo(chest, 300);
        kit::Icon(chest, {}, 230)
            .Into(self.chestImage)
            .AsButton("chestButton")
            .OnClick(self, &CollectionStarChestWidget::OnChestClicked);
        kit::Badge(chest, "?", kit::Neutral, 64).At(ui::BottomRight, {14, 30});
        self.bubbleRoot = SideBubble(chest, ui::Right)->Add<TimedBubble>();
        self.bubbleRewardsContainer = kit::Row(self.bubbleRoot, 0);
    });
}

void CollectionStarChestWidget::OnEnable() {
    OnAnyChestOpened.Subscribe(this, &CollectionStarChestWidget::OnOtherChestOpened);
    OnCloseAllRequested.Subscribe(this, [this] { bubbleRoot->CloseBubbleImmediate(); });
}

void CollectionStarChestWidget::OnDisable() {
    OnAnyChestOpened.Unsubscribe(this);
    OnCloseAllRequested.Unsubscribe(this);
    // Closes without animation, since the widget is going out of use.
    if (bubbleRoot) bubbleRoot->CloseBubbleImmediate();
}

void CollectionStarChestWidget::Set(const StarChestViewModel& model, bool showSeparator) {
    _chestId = model.chestId;
    _hasRewards = !model.rewards.empty();
    chestImage->sprite = ResolveChestSprite(model.chestId);
    starCostText->SetText(StarsText(model.starCost));
    // The claim handler does not look at canClaim, so listeners of OnClaimClicked must check it
    // themselves.
    kit::Recolor(claimButton, model.canClaim ? kit::Go : kit::Disabled);
    separator->SetActive(showSeparator);
    // Comes before the refill, so an open bubble does not change its content in view.
    bubbleRoot->CloseBubbleImmediate();
    ShowGoods(*bubbleRewardsContainer, model.rewards, true);
}

void CollectionStarChestWidget::OnChestClicked() {
    // With no rewards the bubble would be empty, so the tap does nothing.
    if (!_hasRewards) return;
    if (bubbleRoot->IsOpen()) return bubbleRoot->CloseBubbleAnimated();
    // This chest hears its own event too; OnOtherChestOpened compares the sender and leaves it
    // alone.
    OnAnyChestOpened.Raise(this);
    bubbleRoot->OpenBubbleAnimated();
}

void CollectionStarChestWidget::OnOtherChestOpened(Ref<CollectionStarChestWidget> sender) {
    if (sender.Get() != this) bubbleRoot->CloseBubbleAnimated();
}

}  // namespace vintral::CollectionSystem
