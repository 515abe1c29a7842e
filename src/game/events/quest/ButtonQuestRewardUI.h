#pragma once

#include <optional>

#include "game/economy/rewards/RewardRequest.h"
#include "game/kit/Ui.h"

namespace vintral {

class CoinBar;
class CoinSpawner;

/// The reward of a filled card, full screen: a copy of the card's icon jumps from the widget's bar to the middle, and
/// a tap takes it where it belongs, paying the quest's queued rewards as it arrives: coins burst into the coin bar,
/// a pack opens, a chest shows its goods, anything else flies into its button.
class ButtonQuestRewardUI final : public Component {
public:
    static Ref<ButtonQuestRewardUI> Build(Node& parent);

    /// Once a showing, when the screen has closed.
    Event<> OnClosed;

    /// Takes `rewardObject` over, and destroys it before it closes.
    void Show(Node& rewardObject, Node& from, Ref<Node> to, int goodType, int rewardAmount, std::string subtitleText,
              std::optional<std::vector<RewardModel>> chestRewards);

    bool IsCoinReward() const { return _goodType == static_cast<int>(GoodType::Coin1) && _rewardAmount > 0; }
    bool IsChestReward() const { return _chestRewards && !_chestRewards->empty(); }
    void TriggerCoinTweenIncrease(int amount);
    void SpawnArriveParticleAtTarget();

    /// Where the image lands on `target`: where a ray from its centre toward `p` leaves it, `inset` back inside.
    static Vec2 GetImpactPositionOnTarget(const ui::RectTransform* target, NodeArg parent, Vec2 p, float inset);
    /// The time of the last flight to a target.
    float impactDuration = 0.35f;

    Ref<CoinBar> coinBar;

private:
    Routine OpenSequence();
    Routine CloseSequence();
    Routine ChestReveal();
    Routine CoinArrival();
    Routine PackArrival();
    Routine FlightToTarget();
    Routine FadeOut();
    void CloseImmediately();
    void StartCoinAnimation(int amount);
    void StopCoinAnimation();
    void PunchTarget();
    void SpawnArriveParticle(Ref<Node> target, Ref<Node> parent);
    static void ClaimRewards();

    Ref<ui::CanvasGroup> panelGroup;
    Ref<Node> panelRoot;
    Ref<ui::Button> fullScreenButton;
    Ref<ui::CanvasGroup> blackScreen;
    Ref<Node> centerAnchor;
    std::array<Ref<Node>, 3> particleImages;
    Ref<Node> titleRoot;
    Ref<ui::Text> titleText;
    Ref<ui::Text> descriptionText;
    Ref<ui::Text> tapText;
    Ref<CoinSpawner> coinSpawner;

    Vec2 centerSize{420, 420};
    float jumpInDur = 1;
    float jumpInPower = 750;
    float fadeOutDur = 0.1f;
    float blackScreenFadeInDuration = 0.6f;
    Ease jumpEaseIn = Ease::OutCubic;
    Ease scaleEaseIn = Ease::OutBack;
    Ease scaleEaseOut = Ease::InBack;
    float punchAmount = 0.18f;
    float punchDur = 0.18f;
    int punchVibrato = 1;
    float punchElasticity = 0;
    bool arriveParticleMatchSize = true;
    float arriveParticleLifetime = 1;
    float coinFxDuration = 1.5f;
    float preImpactDistance = 120;
    float preImpactDuration = 0.25f;
    float preImpactScaleMultiplier = 1.15f;
    float impactScaleMultiplier = 0.5f;
    float impactInset = 8;

    Ref<Node> _from;
    Ref<Node> _to;
    Ref<Node> _rewardImage;
    float _unscaledWidth = 1;
    int _goodType = -1;
    int _rewardAmount = 0;
    std::optional<std::vector<RewardModel>> _chestRewards;
};

}  // namespace vintral
