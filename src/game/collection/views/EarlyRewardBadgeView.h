#pragma once

#include "game/Game.h"

namespace vintral::CollectionSystem {

class CountdownLabel;

/// The tag that counts down the time left for the early-completion bonus.
class EarlyRewardBadgeView final : public Component {
public:
    static Ref<EarlyRewardBadgeView> Build(Node& parent);

    Event<> OnExpired;

    /// Hides it when no time is left.
    void Show(int remainingSeconds);
    void Hide() { node.SetActive(false); }

private:
    Ref<CountdownLabel> countdown;
};

}  // namespace vintral::CollectionSystem
