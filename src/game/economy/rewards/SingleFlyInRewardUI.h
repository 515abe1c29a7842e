#pragma once

#include "game/economy/rewards/BaseRewardUI.h"

namespace vintral {

class CoinSpawner;
class RewardItemView;

/// Shows one good, which jumps out of what the player tapped into the middle of the screen.
class SingleFlyInRewardUI final : public BaseRewardUI<SingleFlyInRewardRequest> {
public:
    static Ref<SingleFlyInRewardUI> Build(Node& parent);

    void Open(const SingleFlyInRewardRequest& request, Action onComplete) override;

private:
    void BuildReward();
    void HandleOverlayCopy(const SingleFlyInRewardRequest& request);
    void PlayOpenSequence(Sequence sequence) override;
    void PlayCloseSequence(Sequence sequence) override;
    void AddCoinFlight(Sequence sequence, Node& copy);
    void AddPlainFlight(Sequence sequence, Node& copy);
    void StartCoinAnimation(Vec3 from);
    void StopCoinAnimation();

    Ref<CoinSpawner> coinSpawner;
    Ref<RewardItemView> _item;
    RewardModel _reward;
    Ref<Node> _overlayCopy;
    Vec3 _toPosition;
    Vec3 _toScale;
};

}  // namespace vintral
