#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine {
class WorldSprite;
}

namespace vintral {

class KnotsParent;

/// The patch that covers a rainbow block until it comes to the front.
class RainbowFabricParent final : public Component {
public:
    static Ref<RainbowFabricParent> Build(Node& parent);

    /// In the question style nothing is shown: the rows pass for hidden ones.
    void SetSprite(int index, bool useQuestionKnotStyle, Ref<KnotsParent> knotsParent);
    void Close();

private:
    void OnUpdate() override;

    Ref<WorldSprite> rainbowFabricSpriteRenderer;
    std::vector<Sprite> rainbowFabricSprites;
    Ref<Node> particleObject;
    Ref<KnotsParent> _knotsParent;
};

}  // namespace vintral
