#pragma once

#include "game/Game.h"

namespace engine::ui {
class Image;
}

namespace vintral {

/// The arrow that bounces over a booster's button while only one slot is free.
class ArrowForLastSlot final : public Component {
public:
    static Ref<ArrowForLastSlot> Build(Node& parent);

    void Start();
    void Stop();
    void KillAll();

private:
    void OnEnable() override;
    Routine Bounce();
    Tween MoveTo(float y);

    Ref<ui::Image> image;
    float initialY = 0;
    float targetY = 0;
    Tween _moveTween;
    Tween _imageTween;
    bool _isOpen = false;
};

}  // namespace vintral
