#pragma once

#include "game/economy/rewards/RewardRequest.h"

namespace vintral {

class RewardItemView;

/// Pops a reward cell in, and flies its good to where it lives.
class RewardAnimationComponent final : public Component {
public:
    struct AnimationConfig {
        /// The layer above the cells on which their icons fly.
        Ref<Node> overlayRoot;
        bool glowEnabled = true;
    };

    struct CloseAnimationResult {
        /// For the screen to place in its sequence; may be empty.
        engine::Tween Tween;
        /// A card pack's icon, left standing for the pack screen to take over and destroy.
        Ref<Node> PackTransitionObject;
    };

    /// A cell at scale zero, or none when the good has no icon.
    static Ref<RewardAnimationComponent> Build(Node& parent, const AnimationConfig& config, const RewardModel& model);

    Tween Open(float duration);
    /// `resolvedPackPosition`: an earlier cell has already given the pack screen its icon.
    CloseAnimationResult Close(bool resolvedPackPosition);

private:
    Tween CoinFlyOut(Node& copy);
    Tween PlainFlyOut(Node& copy);

    Ref<RewardItemView> rewardItemView;
    AnimationConfig _config;
};

}  // namespace vintral
