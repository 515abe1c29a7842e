#pragma once

#include "engine/core/TimeSpan.h"
#include "game/Game.h"

namespace engine::ui {
class Button;
class Graphic;
class Particles;
class Shine;
class Text;
}  // namespace engine::ui

namespace vintral {

class CoinSpawner;
class DifficultyUiContent;
class MainMenuLevelNumber;

/// The home screen's Play button, with what the next level holds, and the flight of the coins won in the last one.
class PlayButton final : public Component {
public:
    static Ref<PlayButton> Build(Node& parent, Ref<MainMenuLevelNumber> levelNumberIndicator, Ref<Node> coinTarget);

    static inline Event<> OnPlayInitiated;

    void Open();
    void Close();
    void OnPlayButtonClicked();
    /// With no life left it offers a refill instead.
    void TryStartLevel();
    void ActivatePlayButton(bool isActive);
    void ToggleShinyEffect(bool isEnabled);
    void StartLevelNumberPulse();
    void AnimateUnlocking(Action onComplete);
    Ref<ui::Button> GetButton() const { return button; }

    void RefreshDoubleRewardBadge();
    void RefreshDoubleRewardBadge(TimeSpan remaining);
    void RefreshLevelPackRewardPreview();
    /// Starts the flight of the coins, unless it has been.
    void StartCoinAnimationSafe();
    /// From the opening of the home until the coins won in the last level have been counted into the bar.
    bool AreEarnedCoinsArriving() const { return _earnedCoinsArriving; }

private:
    void OnCreate() override;
    void OnStart() override;
    void AnimateDifficultyContent();
    void LoadLevel();
    void MaybePlayCoinsOrDefer();
    void StartCoinAnimation();
    void TriggerCoinTweenIncrease();
    void StopCoinAnimation();

    Ref<ui::Button> button;
    Ref<ui::Shine> shinyEffect;
    Ref<DifficultyUiContent> difficultyContent;
    Ref<Node> buttonTransform;
    Ref<MainMenuLevelNumber> levelNumberIndicator;
    Ref<CoinSpawner> coinSpawner;
    Ref<ui::Graphic> flashImage;
    Ref<ui::Particles> particleImage;
    Ref<Node> doubleRewardRoot;
    Ref<ui::Text> doubleRewardTimeText;
    Ref<Node> levelPackRewardRoot;
    Ref<Node> levelPackRewardContainer;

    float cwClosedYValue = 801;
    float normalYValue = 620;
    float hardYValue = 600;

    Tween _slide;
    bool _isActive = false;
    int _earnedCoins = 0;
    bool _coinAnimStarted = false;
    bool _earnedCoinsArriving = false;
};

}  // namespace vintral
