#pragma once

#include <unordered_map>
#include <vector>

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace vintral {

/// Hides the rows of a list that lie outside its view, so that a long list costs little to draw and to tap.
class ScrollItemVisibilityManager final : public Component {
public:
    Ref<ui::RectTransform> viewport;
    Ref<ui::ScrollView> scrollRect;
    /// Room above and below the view in which rows still count as seen.
    float buffer = 200;

    void Register(Ref<ui::CanvasGroup> group);
    void Unregister(const Ref<ui::CanvasGroup>& group);
    void UpdateVisibility();
    void UpdateSingle(const Ref<ui::CanvasGroup>& group);
    void UpdateSingle(const Ref<ui::CanvasGroup>& group, float viewportTop, float viewportBottom);
    static void ApplyCanvasGroupVisibility(ui::CanvasGroup& group, bool visible);
    void LogVisibilityStates() const;

    int RegisteredCount() const { return int(_items.size()); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnScrolled(float) { UpdateVisibility(); }
    /// The top and bottom of the view in world space, widened by the buffer.
    std::pair<float, float> Bounds() const;

    void ForgetDestroyed();

    struct Item {
        Ref<ui::CanvasGroup> group;
        /// Kept apart from the reference, which forgets its target when the group is destroyed.
        const ui::CanvasGroup* key;
    };
    std::vector<Item> _items;
    std::unordered_map<const ui::CanvasGroup*, bool> _visibilityStates;
};

/// Puts its row's fade group under the visibility manager above it.
class ScrollVisibilityItem final : public Component {
public:
    /// The one on this node when not set.
    Ref<ui::CanvasGroup> canvasGroup;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<ScrollItemVisibilityManager> _manager;
};

}  // namespace vintral
