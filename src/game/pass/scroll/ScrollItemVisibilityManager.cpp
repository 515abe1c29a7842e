/*
 * Shows or hides list rows by comparing their world-space height range with that of the viewport.
 * A ScrollVisibilityItem registers its row's group with the manager among its parents and takes it
 * out again when destroyed. Scroll movement then leads through UpdateVisibility to UpdateSingle,
 * which writes to a group only when its state differs from the one remembered in
 * _visibilityStates. That map and _items share their keys and have to be changed together.
 */
#include "game/pass/scroll/ScrollItemVisibilityManager.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace vintral {

void ScrollItemVisibilityManager::OnStart() {
    if (scrollRect) scrollRect->onMoved.Subscribe(this, &ScrollItemVisibilityManager::OnScrolled);
}

void ScrollItemVisibilityManager::OnDestroy() {
    if (scrollRect) scrollRect->onMoved.Unsubscribe(this, &ScrollItemVisibilityManager::OnScrolled);
}

std::pair<float, float> ScrollItemVisibilityManager::Bounds() const {
    const std::array<Vec3, 4> corners = viewport->WorldCorners();
    // Taking the extremes of the four corners avoids relying on their order.
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // The top comes first in the pair: a view from 0 to 1000 with a buffer of 200 gives 1200 and
    // -200.
    return {high + buffer, low - buffer};
}

void ScrollItemVisibilityManager::Register(Ref<ui::CanvasGroup> group) {
    if (!group || std::ranges::any_of(_items, [&](const Item& item) { return item.key == group.Get(); })) return;
    ForgetDestroyed();
    _items.push_back({group, group.Get()});
    // The group starts hidden both on record and on screen, so that UpdateSingle sees a change if
    // the row is in view. Without a viewport it stays hidden until a later update.
    _visibilityStates[group.Get()] = false;
    ApplyCanvasGroupVisibility(*group, false);
    UpdateSingle(group);
}

void ScrollItemVisibilityManager::Unregister(const Ref<ui::CanvasGroup>& group) {
    if (const ui::CanvasGroup* key = group.Get()) {
        std::erase_if(_items, [&](const Item& item) { return item.key == key; });
        _visibilityStates.erase(key);
    }
    // A group already destroyed yields no key above, and its entry is dropped here instead.
    ForgetDestroyed();
}

void ScrollItemVisibilityManager::ForgetDestroyed() {
    std::erase_if(_items, [this](const Item& item) {
        if (item.group) return false;
        _visibilityStates.erase(item.key);
        return true;
    });
}

void ScrollItemVisibilityManager::UpdateVisibility() {
    if (!viewport) return;
    ForgetDestroyed();
    // The bounds are worked out once for the whole pass over the rows.
    const auto [top, bottom] = Bounds();
    for (const Item& item : Snapshot(_items)) UpdateSingle(item.group, top, bottom);
}

void ScrollItemVisibilityManager::UpdateSingle(const Ref<ui::CanvasGroup>& group) {
    if (!viewport) return;
    const auto [top, bottom] = Bounds();
    UpdateSingle(group, top, bottom);
}

void ScrollItemVisibilityManager::UpdateSingle(const Ref<ui::CanvasGroup>& group, float viewportTop,
                                               float viewportBottom) {
    if (!group) return;
    const std::array<Vec3, 4> corners = ui::RectOf(group->node).WorldCorners();
    const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    // A partial overlap is enough. With bounds of 1200 and -200, a row from 1150 to 1300 shows,
    // while one from 1200 to 1350 only touches the edge and is hidden.
    const bool visible = low < viewportTop && high > viewportBottom;
    const auto known = _visibilityStates.find(group.Get());
    if (known != _visibilityStates.end() && known->second == visible) return;
    ApplyCanvasGroupVisibility(*group, visible);
    _visibilityStates[group.Get()] = visible;
}

void ScrollItemVisibilityManager::ApplyCanvasGroupVisibility(ui::CanvasGroup& group, bool visible) {
    // The node stays active, so a hidden row can still be measured when the list moves.
    group.alpha = visible ? 1.0f : 0.0f;
    group.interactable = visible;
    group.blocksInput = visible;
}

void ScrollItemVisibilityManager::LogVisibilityStates() const {
    const auto visible = std::ranges::count_if(_visibilityStates, [](const auto& entry) { return entry.second; });
    Log::Info("[VisibilityStates] Visible: {0}, Hidden: {1}, Total: {2}", visible,
              _visibilityStates.size() - size_t(visible), _visibilityStates.size());
}

void ScrollVisibilityItem::OnStart() {
    if (!canvasGroup) canvasGroup = node.Get<ui::CanvasGroup>();
    _manager = node.GetInParents<ScrollItemVisibilityManager>();
    if (_manager && canvasGroup) _manager->Register(canvasGroup);
}

void ScrollVisibilityItem::OnDestroy() {
    if (_manager && canvasGroup) _manager->Unregister(canvasGroup);
}

}  // namespace vintral
