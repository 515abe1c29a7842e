#pragma once

#include <vector>

#include "game/economy/goods/ShopGood.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

/// A rung's marker on the progress bar: its advert count until it is reached, then a tick.
class WatchPartyStepTag final : public Component {
public:
    static Ref<WatchPartyStepTag> Build(Node& parent);

    void Setup(int reqAdCount, bool isCompleted, float normalizedPosition);
    void UpdateState(int reqAdCount, bool isCompleted);
    /// Once, and only for a step that was not reached when the popup opened.
    void PlayClaimAnimation();

    Ref<ui::Text> adToWatchText;
    Ref<Node> tickImage;

private:
    bool _wasCompletedOnSetup = false;
    bool _hasPlayed = false;
};

/// A rung's goods, above its marker.
class WatchPartyStepRewardCase final : public Component {
public:
    /// A good's icon, large enough for its amount to be read.
    static constexpr float GoodSize = 132;

    static Ref<WatchPartyStepRewardCase> Build(Node& parent);

    void Setup(bool isCompleted, float normalizedPosition, const std::vector<ShopGood>& stepRewards);
    /// Each good's copy rises and fades, a little after the one before; the goods themselves stay.
    void PlayClaimAnimation();

private:
    bool _wasCompletedOnSetup = false;
    bool _hasPlayed = false;
};

/// The watch party: the ladder of steps along a progress bar, the time left and the button that plays an advert.
/// Steps reached while it is open are collected and shown together when it closes.
class WatchPartyPopUp final : public PopUpBase {
public:
    static constexpr float ToastRise = 140;
    static constexpr float ToastFadeIn = 0.2f;
    static constexpr float ToastRiseDuration = 1;
    static constexpr float ToastFadeOut = 0.4f;
    static constexpr int ToastFontSize = 60;

    static Ref<WatchPartyPopUp> Build(Node& parent);

    void Open() override;
    void Close() override;
    void OnWatchAdClicked();
    void OnCycleExpired();

    Ref<ui::Text> descriptionText;
    Ref<ui::Text> timerText;
    Ref<ui::Slider> progressSlider;
    Ref<Node> rewardStepsContainer;
    Ref<ui::Button> watchAdButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetupSlider();
    void SetSlider(bool animate);
    void BuildStepMarkers();
    void UpdateCompletionState();
    void UpdateTimerDisplay();
    void PlayNewlyCompletedSteps();
    void OnAdAnswered(bool watched);

    std::vector<Ref<WatchPartyStepTag>> _stepTags;
    std::vector<Ref<WatchPartyStepRewardCase>> _rewardCases;
    std::vector<int> _completedThresholdsOnOpen;
    bool _isWatchingAd = false;
    std::vector<RewardModel> _sessionRewards;
    Vec2 _toastStartOffset{0, 0};
    std::string _descriptionDefault;
};

}  // namespace vintral
