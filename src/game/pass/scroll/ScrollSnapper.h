#pragma once

#include "game/Game.h"

namespace engine::ui {
class RectTransform;
class ScrollView;
}  // namespace engine::ui

namespace vintral {

/// Settles a vertical list on the row nearest the middle of the view when a drag ends.
class ScrollSnapper final : public Component {
public:
    /// The scroll view on this node when not set.
    Ref<ui::ScrollView> scrollRect;
    /// Seconds of the settling.
    float snapSpeed = 0.2f;

    void OnEndDrag();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<ui::RectTransform> content;
    int count = 0;
};

}  // namespace vintral
