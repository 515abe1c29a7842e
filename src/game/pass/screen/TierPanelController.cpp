/*
 * Drives the ladder's two layers from one pass: it builds them, lets the layout settle their rows,
 * sizes the scroll content and places the lines between reached and locked rows. BuildLayers has
 * to run before the snapping and positioning calls, since these read the rows' places in the
 * containers. The free functions at the top are the shared tools for reusing rows between builds
 * and for lining up their edges. A missing builder, scroller or animator makes the steps that need
 * it do nothing.
 */
#include "game/pass/screen/TierPanelController.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/pass/animation/BattlePassAnimator.h"
#include "game/pass/model/BattlePass.h"
#include "game/pass/screen/BackgroundListBuilder.h"
#include "game/pass/screen/TierBackground.h"
#include "game/pass/screen/TierListBuilder.h"
#include "game/pass/scroll/ScrollHandler.h"

namespace vintral {

void ReattachRow(Node& row, Node& container) {
    row.SetParent(container, false);
    // A kept row may come back with a scale left from its earlier use.
    row.SetLocalScale(1);
    row.SetActive(true);
}

void DetachRows(Node& container, Node& holder, const std::function<bool(Node& child)>& keep) {
    // The loop works on a copy because destroying or reparenting a child changes the container's
    // own list.
    const std::vector<Node*> children(container.Children().rbegin(), container.Children().rend());
    for (Node* child : children) {
        if (!keep(*child)) {
            child->Destroy();
            continue;
        }
        child->SetActive(false);
        child->SetParent(holder, false);
    }
}

float RowTopEdge(const Node& row) {
    return row.LocalPosition().y + row.Get<ui::RectTransform>()->LocalRect().max.y;
}

void SetRowTopEdge(Node& row, float top) {
    Vec3 position = row.LocalPosition();
    // This inverts RowTopEdge. For a top of -300 and a rect reaching 50 above the row's origin,
    // the origin goes to -350.
    position.y = top - ui::RectOf(row).LocalRect().max.y;
    row.SetLocalPosition(position);
}

TierPanelController::TierPanelController(Ref<BackgroundListBuilder> bgBuilder, Ref<TierListBuilder> fgBuilder,
                                         Ref<ScrollHandler> scroller, Ref<BattlePassAnimator> animator,
                                         Ref<ui::ScrollView> scrollRect)
    : _bgBuilder(bgBuilder), _fgBuilder(fgBuilder), _scroller(scroller), _animator(animator), _scrollRect(scrollRect) {}

void TierPanelController::BuildLayers(const std::shared_ptr<BattlePass>& bp, bool includeLabel,
                                      BattlePassUIManager* uiManager) {
    if (!bp) return;
    const auto firstLocked =
        std::ranges::find_if(bp->Tiers, [&](const BattlePassTier& tier) { return !bp->IsReached(tier); });
    // If the whole pass is reached, this is the number of tiers, which the foreground builder
    // takes as a separator at the end.
    const int separatorIndex = int(firstLocked - bp->Tiers.begin());
    if (_bgBuilder) _bgBuilder->Build(*bp, includeLabel);
    if (_fgBuilder) _fgBuilder->Build(bp, separatorIndex, uiManager);
    // Both layouts are rebuilt before ResizeContent, which reads the containers' heights.
    if (_bgBuilder && _bgBuilder->backgroundContainer) ui::RebuildLayout(*_bgBuilder->backgroundContainer);
    if (_fgBuilder && _fgBuilder->foregroundContainer) ui::RebuildLayout(*_fgBuilder->foregroundContainer);
    ResizeContent();
}

Routine TierPanelController::PlayReveal(int prevUnlocked, int newUnlocked, std::function<void()> onComplete) {
    co_await NextStep();
    if (_animator) _animator->PlaySequence(prevUnlocked, newUnlocked, std::move(onComplete));
}

void TierPanelController::SnapToTier(int tierIndex, bool includeLabel) {
    if (!_scroller) return;
    // The offset must be set before the snap, which adds it to the index: with a caption, tier 4
    // is child 5.
    _scroller->childOffset = includeLabel ? 1 : 0;
    _scroller->SnapToTier(tierIndex);
}

void TierPanelController::PositionBackgroundSeparator(int unlockedCount, int totalTiers, bool includeLabel) {
    if (!_bgBuilder || !_bgBuilder->backgroundSeparator || !_bgBuilder->backgroundContainer) return;
    Node& line = _bgBuilder->backgroundSeparator->node;
    if (unlockedCount >= totalTiers) {
        line.SetActive(false);
        return;
    }
    const Node& container = *_bgBuilder->backgroundContainer;
    // With 3 tiers reached and a caption, child 4 is the first locked row. The inner max keeps the
    // upper bound from dropping to -1 in an empty container, where std::clamp would be undefined.
    const int index = std::clamp(unlockedCount + (includeLabel ? 1 : 0), 0, std::max(container.ChildCount() - 1, 0));
    if (container.ChildCount() == 0) return;
    line.SetActive(true);
    SetRowTopEdge(line, RowTopEdge(container.Child(index)));
}

void TierPanelController::ShowTierSeparator(bool show) {
    if (_fgBuilder && _fgBuilder->TierSeparator) _fgBuilder->TierSeparator->node.SetActive(show);
}

void TierPanelController::ResizeContent() {
    // A height of 0 means not measured yet, so a measurement that gives 0 is taken again at the
    // next build.
    if (_contentHeight != 0 || !_scrollRect || !_scrollRect->content) return;
    float height = 0;
    for (const Ref<Node>& layer : {_bgBuilder ? _bgBuilder->backgroundContainer : Ref<Node>(),
                                   _fgBuilder ? _fgBuilder->foregroundContainer : Ref<Node>()}) {
        if (layer) height = std::max(height, ui::RectOf(*layer).Size().y);
    }
    _contentHeight = height;
    ui::RectTransform& content = *_scrollRect->content;
    content.SetSize({content.Size().x, height});
}

}  // namespace vintral
