#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Image;
class Particles;
class Shine;
}  // namespace engine::ui

namespace vintral {

/// The pass's token: the one that sways on its button, and each one that flies into it.
class BattlePassTokenImage final : public Component {
public:
    static Ref<BattlePassTokenImage> Build(Node& parent, float size);

    void SetSprite(Sprite sprite);
    /// Bursts, fades and goes.
    void Hide(float fadeDuration);
    void StartAnimation();
    void StopAnimation();

    Ref<ui::Particles> _particleImage;
    Ref<ui::Image> _image;
    /// The light that sweeps the token at the top of each sway.
    Ref<ui::Shine> uiShy;

private:
    Routine Sway();

    RoutineHandle _sway;
};

}  // namespace vintral
