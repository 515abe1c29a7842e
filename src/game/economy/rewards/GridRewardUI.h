#pragma once

#include "game/economy/rewards/BaseRewardUI.h"

namespace vintral {

class RewardAnimationComponent;

/// Shows any number of goods in a grid. On a tap each flies to the place where it lives.
class GridRewardUI final : public BaseRewardUI<GridRewardRequest> {
public:
    static Ref<GridRewardUI> Build(Node& parent);

    void Open(const GridRewardRequest& request, Action onComplete) override;

    /// In the order shown: coins, unlimited lives, the rest. With the coin fallback on, repeats become one line.
    static std::vector<RewardModel> ProcessRewards(const std::vector<RewardModel>& rewards);
    static int RewardSortKey(GoodType goodType);

    /// A developer's samples, which no game flow asks for: a pack for the collection, then one of each kind of good on
    /// this screen, under "Button Quest Rewards", or "Welcome Back!" with a description. The developer menu calls them.
    static void DEBUG_GridRewardRequest();
    static void DEBUG_GridRewardRequestWithDescription();

private:
    void BuildRewards();
    void PlayOpenSequence(Sequence sequence) override;
    void PlayCloseSequence(Sequence sequence) override;
    void CloseInternal() override;

    Ref<Node> descriptionRoot;
    Ref<ui::Text> descriptionText;
    std::vector<Ref<RewardAnimationComponent>> _items;
    bool _hasDescription = false;
};

}  // namespace vintral
