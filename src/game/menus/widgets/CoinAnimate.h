#pragma once

#include "game/Game.h"

namespace engine::ui {
class Image;
}

namespace vintral {

/// One coin that swells, then drops into a coin bar.
class CoinAnimate final : public Component {
public:
    /// Inactive until it moves. It lands in the middle of `target`.
    static Ref<CoinAnimate> Build(Node& target);

    void Move();
    /// Places it for the coin of a rewarded advert.
    void SetRwCoin();

private:
    void Land();

    Ref<ui::Image> coinImage;
};

}  // namespace vintral
