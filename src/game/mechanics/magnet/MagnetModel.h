#pragma once

#include "game/Game.h"

namespace vintral {

/// The horseshoe that the player sees. Its poles point along +z.
class MagnetModel final : public Component {
public:
    static Ref<MagnetModel> Build(Node& parent);
};

}  // namespace vintral
