#pragma once

#include "engine/ui/Pointer.h"
#include "game/Game.h"

namespace engine::ui {
class Graphic;
}

namespace vintral {

class OutOfLivesPopUp;
class OutOfSpacePopUp;

/// Turns a sideways drag on an offer page into a turn to the other page, while the season pass is on sale.
class SwipeDetector final : public Component, public ui::PressHandler {
public:
    void DetectSwipe();
    void OnSwipeLeft();
    void OnSwipeRight();

    /// In pixels.
    float swipeThreshold = 50;
    Ref<OutOfSpacePopUp> outOfSpacePopUp;
    Ref<OutOfLivesPopUp> outOfLivesPopUp;
    Ref<ui::Graphic> sliderDotOpen;
    Ref<ui::Graphic> sliderDotClose;
    /// This is the first page's detector, which takes swipes to the left. The other takes those to the right.
    bool isFreeSwipeLeft = false;

private:
    void OnPointerDown(const ui::PointerEvent& event) override;
    void OnPointerUp(const ui::PointerEvent& event) override;
    void SwitchDots();

    Vec2 _startTouchPosition;
    Vec2 _endTouchPosition;
};

}  // namespace vintral
