#pragma once

#include "game/Game.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace vintral {

class BaseBooster;

/// A booster's icon that pops up in the middle of the screen and flies into its button, which is its parent.
class BoosterBuyAnimateIcon final : public Component {
public:
    /// `index` is its place in the fan of icons.
    static Ref<BoosterBuyAnimateIcon> Build(BaseBooster& booster, int index);

    void Animate();
    void ClaimAnimate() { Animate(); }
    /// Keeps its place on the screen when the button makes room for the rainbow yarn's meter.
    void ChangeXValueForNewPosition();

private:
    void MoveTarget();
    void Arrive();
    void DecreaseParticleImageIndex();
    void Rest();

    Ref<ui::RectTransform> rectTransform;
    Ref<ui::Image> iconImg;
    /// Where, how tilted and for how long it stands before it flies.
    Vec2 spawnRect;
    float spawnRot = 0;
    float waitDuration = 0;
    Ref<BaseBooster> baseBooster;
    Vec2 _initialRectTransform;
};

}  // namespace vintral
