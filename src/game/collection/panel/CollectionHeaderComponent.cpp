/*
 * Builds the header of a collection and fills it from a view model. `Build` leaves the pictures
 * and texts that depend on the collection empty, and `Set` supplies them, so it must run before
 * the header has anything to show; it can run again for new data. The grand prize appears twice,
 * on the header and in the bubble beside the chest, so both views are filled and cleared together.
 */
#include "game/collection/panel/CollectionHeaderComponent.h"

#include "game/collection/views/CollectionGrandPrizeView.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/collection/views/CountdownLabel.h"
#include "game/collection/views/EarlyRewardBadgeView.h"
#include "game/collection/views/TimedBubble.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CollectionHeaderComponent> CollectionHeaderComponent::Build(Node& parent) {
    return Assemble<CollectionHeaderComponent>(parent, "header", [](CollectionHeaderComponent& self, Node& root) {
        const kit::Widget ribbon = kit::Icon(root, {}, 0).Size({860, 190}).At(ui::Top, {0, -160});
        ribbon.Into(self.collectionTitleBGImage);
        self.nameText = kit::Title(ribbon, {}).Size({520, 120}).At(0, 10);
        // Keeps the collection name on one line.
        self.nameText->SetWrap(false);
        self.countdown = root.Add<CountdownLabel>(kit::TimerTag(root).At(ui::Top, {10, -310}), "Finished");

        const kit::Widget patch = kit::Icon(root, {}, 0).Size({1110, 320}).At(ui::Top, {0, -790});
        patch.Into(self.collectionHeaderImage).Blocking();
        kit::Tag(patch, "Grand Prize", kit::Accent, {300, 72}).At(ui::TopLeft, {220, 6});
        self.earlyRewardBadgeView = EarlyRewardBadgeView::Build(patch);
        kit::Widget(self.earlyRewardBadgeView).At(ui::TopRight, {-420, 6});
        // The badge runs the early reward's countdown, and its end reaches the two prize views
        // through this event.
        self.earlyRewardBadgeView->OnExpired.Subscribe(&self, &CollectionHeaderComponent::OnEarlyRewardExpired);
        self.grandPrizeView = CollectionGrandPrizeView::Build(patch, 820);
        kit::Widget(self.grandPrizeView).At(-90, 46);
        kit::ProgressBar(patch, {760, 60}).At(-90, -72).Into(self.progressSlider, self.progressText);

        const kit::Widget chest = kit::Box(patch, {200, 200}).At(ui::Right, {-140, 0});
        self.chestImage =
            kit::Icon(chest, {}, 200).AsButton("chestButton").OnClick(self, &CollectionHeaderComponent::OnChestClicked);
        // The bubble hangs on the left of the chest, and the second prize view is built inside it,
        // so it opens and closes with it.
        self.bubbleRoot = SideBubble(chest, ui::Left)->Add<TimedBubble>();
        self.bubbleGrandPrizeView = CollectionGrandPrizeView::Build(self.bubbleRoot->node, 740);
    });
}

void CollectionHeaderComponent::Set(const CollectionViewModel& model, Action onTimerEnd) {
    nameText->SetText(model.collectionName).style = model.textMaterial;
    // Text and bar are worked out from the same two numbers, so they must change together.
    progressText->SetText(ProgressText(model.cardProgress, model.maxCardProgress));
    progressSlider->SetValue(ProgressFraction(model.cardProgress, model.maxCardProgress));
    chestImage->sprite = model.themeSprites.progressChestSprite;
    collectionHeaderImage->sprite = model.themeSprites.collectionHeaderSprite;
    collectionTitleBGImage->sprite = model.themeSprites.collectionTitleBGSprite;
    countdown->StartTimerLoop(model.remainingSeconds, std::move(onTimerEnd));

    grandPrizeView->Set(model.grandPrize);
    bubbleGrandPrizeView->Set(model.grandPrize);
    // `Set` may find the bubble open from before; it shuts without an animation, so the header
    // starts afresh with its new prize.
    bubbleRoot->CloseBubbleImmediate();
    earlyRewardBadgeView->Show(model.grandPrize.earlyCompleteRemainingSeconds);
}

void CollectionHeaderComponent::OnDisable() {
    // Closed at once, so the header does not come back with the bubble still open. The check
    // covers a header whose bubble has not been built yet.
    if (bubbleRoot) bubbleRoot->CloseBubbleImmediate();
}

void CollectionHeaderComponent::OnChestClicked() {
    // The chest works as a switch. It asks the bubble itself rather than keeping a flag, so after
    // `Set` or `OnDisable` has closed the bubble, the next click opens it.
    if (bubbleRoot->IsOpen()) return bubbleRoot->CloseBubbleAnimated();
    bubbleRoot->OpenBubbleAnimated();
}

void CollectionHeaderComponent::OnEarlyRewardExpired() {
    // Only the early part of the prize goes; the rest of both views stays as `Set` left it.
    grandPrizeView->ClearEarlyComplete();
    bubbleGrandPrizeView->ClearEarlyComplete();
}

}  // namespace vintral::CollectionSystem
