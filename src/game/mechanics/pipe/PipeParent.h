#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
class WorldSprite;
class WorldText;
}  // namespace engine

namespace vintral {

class BobbinParent;

/// The pipe that feeds the cell before its mouth (at +z). The queue itself belongs to that cell.
class PipeParent final : public Component {
public:
    static Ref<PipeParent> Build(Node& parent);

    Ref<WorldText> countText;

    void SetCount(const std::vector<Ref<BobbinParent>>& bobbinParents);
    void DecreaseCount();
    int GetCurrentCount() const { return currentCount; }
    /// The gulp with which it lets a bobbin out.
    void JumpEffect();

private:
    void OnStart() override;
    Tween TweenMouth(int from, int to);

    /// Blend shape 0 widens the mouth.
    Ref<MeshRenderer> skinnedMeshRenderer;
    int currentCount = 0;
    Tween jumpTween;
    Tween blendOpenTween;
    Tween blendCloseTween;
    Ref<WorldSprite> shadow;
};

}  // namespace vintral
