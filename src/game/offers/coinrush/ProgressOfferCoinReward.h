#pragma once

#include "game/Game.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// The coins of a claimed tier, rising off its card.
class ProgressOfferCoinReward final : public Component {
public:
    /// The claim burst: a pill of coins, hidden until it is given its amount.
    static Ref<ProgressOfferCoinReward> Build(Node& parent);

    void SetAmount(int amount);

private:
    Ref<ui::Text> amountText;
};

}  // namespace vintral
