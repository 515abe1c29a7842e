#pragma once

#include "game/economy/rewards/RewardRequest.h"

namespace vintral::CollectionSystem {

/// A prize of several goods. A tap shows them in a bubble, until the next tap anywhere.
class ChestRewardView final : public Component {
public:
    static Ref<ChestRewardView> Build(Node& parent, float size);

    void Set(const std::vector<RewardModel>& rewards);
    void Open();
    void Close();

private:
    void OnDisable() override { Close(); }
    void OnClicked();
    void AutoClose();

    Ref<Node> bubbleRoot;
    Ref<Node> rewardsContainer;
    Tween _tween;
    Tween _autoCloseTween;
    bool _hasPopulatedBubble = false;
};

}  // namespace vintral::CollectionSystem
