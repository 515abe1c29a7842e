#pragma once

#include "game/Game.h"

namespace engine {
class WorldText;
}

namespace vintral {

/// The number on a layered bobbin.
class LayeredBobbinParent final : public Component {
public:
    static Ref<LayeredBobbinParent> Build(Node& parent);

    /// Shows the bobbins of the stack: the layers and the bobbin itself.
    void SetText(int layerCount);

private:
    Ref<WorldText> text;
};

}  // namespace vintral
