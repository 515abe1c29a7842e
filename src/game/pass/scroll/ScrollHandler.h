#pragma once

#include "game/Game.h"

namespace engine::ui {
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace vintral {

/// Turns a row of a vertical list into the scroll position that centres it in the view.
class ScrollHandler final : public Component {
public:
    Ref<ui::ScrollView> scrollRect;
    /// The container of the rows.
    Ref<ui::RectTransform> tierContainer;
    /// The children before the first tier row, such as a caption row.
    int childOffset = 0;

    void SnapToTier(int index);
    /// 0, the bottom, for a child past the container's last; 1, the top, before its first and when no scrolling is
    /// needed.
    float GetNormalizedPositionForTierCenter(int childIndex) const;
    Routine AnimateToTier(int oldIndex, int newIndex, float duration);
};

}  // namespace vintral
