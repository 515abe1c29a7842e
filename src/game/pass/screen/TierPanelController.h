#pragma once

#include <functional>
#include <memory>
#include <vector>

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

inline Node& RowNode(Node& row) {
    return row;
}

inline Node& RowNode(Component& row) {
    return row.node;
}

/// The row kept from an earlier build, put back under the container, or one made there the first time.
template <class T>
void ReattachOrMake(Ref<T>& kept, const std::function<Ref<T>(Node& parent)>& make, Node& container) {
    if (kept) {
        ReattachRow(RowNode(*kept), container);
    } else {
        kept = make(container);
    }
}

/// The first live row of the pool, put back under the container, or a new one made there when the pool has none.
template <class T>
Ref<T> TakePooledRow(std::vector<Ref<T>>& pool, const std::function<Ref<T>(Node& parent)>& make, Node& container) {
    std::erase_if(pool, [](const Ref<T>& row) { return !row; });
    if (pool.empty()) return make(container);
    const Ref<T> row = pool.front();
    pool.erase(pool.begin());
    ReattachRow(row->node, container);
    return row;
}

/// The top edge of a row in its parent's space.
float RowTopEdge(const Node& row);
void SetRowTopEdge(Node& row, float top);

}  // namespace vintral
