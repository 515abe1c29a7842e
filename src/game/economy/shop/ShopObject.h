#pragma once

#include "game/Game.h"

namespace vintral {

/// Lets a card swell for a moment as the shop opens.
class ShopObject final : public Component {
public:
    void Open() {
        _scaleTween.Kill();
        _scaleTween = tween::Sequence(this)
                          .Append(tween::Scale(node, 1.02f, 0.25f).Eased(Ease::InOutSine))
                          .Append(tween::Scale(node, 1, 0.45f).Eased(Ease::InOutSine));
    }

private:
    Tween _scaleTween;
};

}  // namespace vintral
