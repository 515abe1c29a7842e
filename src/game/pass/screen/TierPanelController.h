#pragma once

#include <functional>
#include <memory>

#include "game/Game.h"

namespace engine::ui {
class ScrollView;
}

namespace vintral {

class BackgroundListBuilder;
class BattlePass;
class BattlePassAnimator;
class BattlePassUIManager;
class ScrollHandler;
class TierListBuilder;

/// Builds both layers of the ladder, places the lines between reached and locked rows, and moves the list.
class TierPanelController {
public:
    TierPanelController(Ref<BackgroundListBuilder> bgBuilder, Ref<TierListBuilder> fgBuilder,
                        Ref<ScrollHandler> scroller, Ref<BattlePassAnimator> animator, Ref<ui::ScrollView> scrollRect);

    void BuildLayers(const std::shared_ptr<BattlePass>& bp, bool includeLabel, BattlePassUIManager* uiManager);
    /// Waits a step, then plays the reveal of the tiers reached since the last visit.
    Routine PlayReveal(int prevUnlocked, int newUnlocked, std::function<void()> onComplete);
    void SnapToTier(int tierIndex, bool includeLabel);
    void PositionBackgroundSeparator(int unlockedCount, int totalTiers, bool includeLabel);
    void ShowTierSeparator(bool show);
    /// Sets the scroll content's height once, from the taller layer.
    void ResizeContent();

private:
    Ref<BackgroundListBuilder> _bgBuilder;
    Ref<TierListBuilder> _fgBuilder;
    Ref<ScrollHandler> _scroller;
    Ref<BattlePassAnimator> _animator;
    Ref<ui::ScrollView> _scrollRect;
    float _contentHeight = 0;
};

/// Puts a row kept from an earlier build back under the container, shown.
void ReattachRow(Node& row, Node& container);
/// Takes the container's children off from the last: `keep` says which to keep for the next build, the others are
/// destroyed. Kept rows are hidden under `holder`.
void DetachRows(Node& container, Node& holder, const std::function<bool(Node& child)>& keep);

/// The top edge of a row in its parent's space.
float RowTopEdge(const Node& row);
void SetRowTopEdge(Node& row, float top);

}  // namespace vintral
