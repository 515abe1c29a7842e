#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace vintral {

/// A coloured button inside two arrows that chase each other.
class ColorSwitcherModel final : public Component {
public:
    static Ref<ColorSwitcherModel> Build(Node& parent);

    void SetColor(const Material& material);
    void JumpEffect();

private:
    void OnUpdate() override;

    Ref<MeshRenderer> meshRenderer;
    Ref<Node> arrowParent;
    Tween _jumpTween;
    Tween _rotTween;
};

}  // namespace vintral
