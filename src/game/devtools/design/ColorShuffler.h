#pragma once

#include "game/Game.h"

namespace vintral {

/// For level design: deals the bobbins' colours of the board below its node out to other cells.
class ColorShuffler final : public Component {
public:
    /// The cells that hold a bobbin keep the same colours between them, in a new order.
    void Shuffle();
};

}  // namespace vintral
