#pragma once

#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

/// A strip, one unit long along z, that takes the length between two points without stretching its pattern.
class StretchBetween final : public Component {
public:
    void Stretch();

    Ref<Node> pointA;
    Ref<Node> pointB;
    Ref<MeshRenderer> rend;

private:
    static constexpr float tilingRatio = 1.4615386f;
};

}  // namespace vintral
