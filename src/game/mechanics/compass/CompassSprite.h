#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

/// The border round a compass's neighbour: green while that is open, red while it is locked.
class CompassSprite final : public Component {
public:
    /// It shows nothing until it is given a colour.
    static Ref<CompassSprite> Build(Node& parent, Vec3 localPosition);

    void SetRed() { Paint(redColor); }
    void SetGreen() { Paint(greenColor); }

private:
    static constexpr Color redColor = Color::Hex(0xee3b3b);
    static constexpr Color greenColor = Color::Hex(0x2fc94f);

    void Paint(Color color);

    Ref<MeshRenderer> spriteRenderer;
};

}  // namespace vintral
