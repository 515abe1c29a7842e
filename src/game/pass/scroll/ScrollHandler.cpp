#include "game/pass/scroll/ScrollHandler.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace vintral {

void ScrollHandler::SnapToTier(int index) {
    if (scrollRect) scrollRect->SetPosition(GetNormalizedPositionForTierCenter(index + childOffset));
}

float ScrollHandler::GetNormalizedPositionForTierCenter(int childIndex) const {
    if (!scrollRect || !tierContainer || !scrollRect->content) return 1;
    const std::vector<Node*> children = tierContainer->node.Children();
    // Before the first child is the top, as the reveal from the first tier of a list without a caption asks.
    if (childIndex < 0) return 1;
    if (childIndex >= int(children.size())) return 0;
    const ui::RectTransform& row = ui::RectOf(*children[size_t(childIndex)]);
    const float contentHeight = scrollRect->content->Size().y;
    const float viewHeight = ui::RectOf(scrollRect->node).Size().y;
    const float excess = contentHeight - viewHeight;
    if (excess <= 0) return 1;
    // Measured from the content's top edge, wherever the layout anchors its rows.
    const float below = scrollRect->content->LocalRect().max.y - (row.node.LocalPosition().y + row.LocalRect().max.y);
    const float height = row.Size().y;
    const float offset = (below - (viewHeight / 2 - height / 2)) / excess;
    return offset < 0 ? 1 : 1 - std::min(offset, 1.0f);
}

Routine ScrollHandler::AnimateToTier(int oldIndex, int newIndex, float duration) {
    const float start = GetNormalizedPositionForTierCenter(oldIndex + childOffset);
    const float end = GetNormalizedPositionForTierCenter(newIndex + childOffset);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        t *= 2 - t;
        if (scrollRect) scrollRect->SetPosition(start + t * (end - start));
        co_await NextStep();
    }
    if (scrollRect) scrollRect->SetPosition(end);
}

}  // namespace vintral
