#pragma once

#include "game/Game.h"

namespace engine {
class WorldSprite;
class WorldText;
}  // namespace engine

namespace vintral {

/// The badge that says how many layers of a layered block are left.
class LayeredFabricParent final : public Component {
public:
    static Ref<LayeredFabricParent> Build(Node& parent);

    void SetText(int textNumber);

private:
    Ref<WorldSprite> spriteRenderer;
    Ref<WorldText> text;
};

}  // namespace vintral
