/*
 * Scrolls a list to a row once the player lets go of it. OnStart caches the content and its row
 * count and subscribes to the end of a drag; OnEndDrag then finds the nearest row and tweens to
 * its share of the scroll range.
 */
#include "game/pass/scroll/ScrollSnapper.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Tweens.h"

namespace vintral {

void ScrollSnapper::OnCreate() {
    if (!scrollRect) scrollRect = node.Get<ui::ScrollView>();
}

void ScrollSnapper::OnStart() {
    if (!scrollRect) return;
    content = scrollRect->content;
    count = content ? int(content->node.Children().size()) : 0;
    scrollRect->onDragEnded.Subscribe(this, &ScrollSnapper::OnEndDrag);
}

void ScrollSnapper::OnDestroy() {
    if (scrollRect) scrollRect->onDragEnded.Unsubscribe(this, &ScrollSnapper::OnEndDrag);
}

void ScrollSnapper::OnEndDrag() {
    if (count == 0 || !content || !scrollRect) return;
    const std::vector<Node*> children = content->node.Children();
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::infinity();
    // The count dates from the start, so the second bound guards against rows removed since.
    for (int index = 0; index < count && index < int(children.size()); ++index) {
        const ui::RectTransform& row = ui::RectOf(*children[size_t(index)]);
        const Vec3 centre = row.node.TransformPoint(Vec3(row.LocalRect().Center(), 0));
        const float distance = std::abs(scrollRect->node.InverseTransformPoint(centre).y);
        // On a tie the earlier row wins.
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    // A list of one row rests at its top.
    const float target = count > 1 ? 1 - float(nearest) / float(count - 1) : 1;
    // Position 1 is the top: of 5 rows, index 1 gives 1 - 1/4 = 0.75. Steps are even whatever the
    // rows' heights.
    tween::Scroll(scrollRect, target, snapSpeed).Eased(Ease::OutCubic).OwnedBy(this);
}

}  // namespace vintral
