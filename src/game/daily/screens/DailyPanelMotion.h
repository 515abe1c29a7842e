#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace vintral::DailyPuzzleSystem {

/// How the daily board's own screens come and go, each over a black screen of its own: the panel fades in and bobs up
/// and back, and fades out again.
struct DailyPanelMotion {
    Ref<Node> panel;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::RectTransform> rectTransform;
    Ref<ui::Graphic> blackScreen;

    /// Hidden, and clear.
    void Reset() const;
    void Open(Owner owner, float restingHeight = 0, float blackAlpha = 0.97f) const;
    void Close(Owner owner) const;
};

}  // namespace vintral::DailyPuzzleSystem
