/*
 * Shows a gift button whose tap opens a bubble of goods, which closes by itself or at the next
 * interaction. Every way out ends in Close, which stops both tweens and the watch, so no leftover
 * timer can shut a bubble opened later.
 */
#include "game/collection/views/ChestRewardView.h"

#include "game/collection/views/CollectionWidgets.h"
#include "game/foundation/helpers/InteractionWatcher.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<ChestRewardView> ChestRewardView::Build(Node& parent, float size) {
    const kit::Widget root = kit::Box(parent, Vec2(size), "ChestRewardView");
    return AssembleOn<ChestRewardView>(root, [&](ChestRewardView& self, Node&) {
        kit::Icon(root, "gift", size).AsButton("prizeButton").OnClick(self, &ChestRewardView::OnClicked);
        self.bubbleRoot = SideBubble(root, ui::Left);
        self.rewardsContainer = kit::Row(self.bubbleRoot, 0);
    });
}

void ChestRewardView::Set(const std::vector<RewardModel>& rewards) {
    ShowGoods(*rewardsContainer, rewards, false);
    _hasPopulatedBubble = !rewards.empty();
}

void ChestRewardView::OnClicked() {
    // With no goods there would be only an empty bubble.
    if (!_hasPopulatedBubble) return;
    // Resets a bubble that is still open or shrinking, so that a repeated tap starts afresh.
    Close();
    Open();
    InteractionWatcher::StartInteractionWatch(this, [this] { Close(); });
}

void ChestRewardView::Open() {
    constexpr float ShownSeconds = 2;
    bubbleRoot->SetLocalScale(0).SetActive(true);
    _tween = tween::Scale(bubbleRoot, 1, 0.25f).Eased(Ease::OutBack).OnComplete([this] {
        // The two seconds count from the end of the 0.25-second growth, and run in unscaled time.
        _autoCloseTween = tween::DelayedCall(this, ShownSeconds, [this] { AutoClose(); }).Unscaled();
    });
}

void ChestRewardView::AutoClose() {
    _tween = tween::Scale(bubbleRoot, 0, 0.15f).Eased(Ease::InBack).OnComplete([this] { Close(); });
}

void ChestRewardView::Close() {
    _tween.Kill();
    _autoCloseTween.Kill();
    // The bubble may not exist, since disabling the component also leads here.
    if (bubbleRoot) bubbleRoot->SetActive(false);
    InteractionWatcher::CancelInteractionWatch(this);
}

}  // namespace vintral::CollectionSystem
