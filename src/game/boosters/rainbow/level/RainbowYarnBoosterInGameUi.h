#pragma once

#include "game/Game.h"
#include "game/boosters/rainbow/RainbowYarnRemoteConfig.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Glow;
class GreyFilter;
class Image;
class Particles;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The rainbow yarn's meter on the booster bar. Completed bobbins fill it, and a tap on the full meter uses it.
/// While the yarn is not armed it shows a padlock and the wins so far.
class RainbowYarnBoosterInGameUi final : public Component {
public:
    static Ref<RainbowYarnBoosterInGameUi> Build(Node& parent);

    void Open();
    void Close();
    /// From here on, completed bobbins count.
    void Init();
    void IncreaseProgress();
    void TappedRainbowYarnBoosterAction();

    /// The yarn is armed for this level.
    bool GetIsActive() const { return _isActive; }
    const RainbowInGameSettings& GetRainbowInGameSettings() const { return _rainbowInGameSettings; }
    int GetTotalUsedCount() const { return totalUsedCount; }

    void FullForTutorial();
    void OpenOrCloseTutorialArrow(bool isOpen);
    void SetIsTutorialActive(bool isActive) { _isTutorialActive = isActive; }

private:
    /// The meter has two looks: the usual one, and one for when it drains.
    struct Face {
        Ref<Node> root;
        Ref<ui::Button> btn;
        Ref<ui::Image> circleProgressImg;
        Ref<Node> iconImg;
        Ref<ui::GreyFilter> inActiveIcon;
        Ref<ui::Glow> glowFilter;
        Ref<Node> lockImg;
        Ref<Node> textsParent;
        Ref<ui::Text> currentCountText;
        Ref<ui::Text> targetCountText;
        Ref<ui::Particles> particleImage;
        float iconBaseY = 0;
        /// Where the icon comes down after a use.
        float iconRestY = 0;
    };

    static constexpr float ShownY = 135;
    static constexpr float HiddenY = -235;
    static constexpr float InfoTextRestY = 9;

    static Face BuildFace(Node& parent, bool isDecayMode);
    void OptionControl(bool useDecayMode);
    void SetData();
    void ShowLocked();
    void InfoTextShow();

    bool IsFull() const { return currentProgress >= 1; }
    void ShowProgress();
    void ResetProgress();
    Routine Decay();
    bool MayDecay() const;

    // The icon's movements.

    /// It idles while the meter fills; stopping that starts the ready animation.
    void StartIconAnimate();
    void StopIconAnimate();
    void LeaveReady();
    void KillAnimateTween();
    Routine Bob();
    Routine Sway();
    Routine Celebrate();
    void Leap();
    void LandFromLeap();
    Tween MoveIcon(float y, float seconds) const;
    Sequence Squash(float width);

    Face _face;
    Face _optionSecond;
    Ref<ui::Text> infoText;
    Ref<ui::CanvasGroup> infoCanvas;
    Ref<ui::CanvasGroup> arrowTutorialCanvas;

    RainbowInGameSettings _rainbowInGameSettings;
    int totalUsedCount = 0;
    float progressIncreaseValue = 0;
    float currentProgress = 0;
    float _decayDelayTimer = 0;
    bool _isActive = true;
    /// False while the meter empties after a use.
    bool _tappedRainbowIsAvailable = true;
    bool _isIconReadyAnimate = false;
    bool _isTutorialActive = false;
    bool _decayModeIsActive = false;
    bool _notAgainSetData = false;

    Tween _slideTween;
    Tween _progressTween;
    Tween _infoTextTween;
    Tween _arrowTween;
    Tween _iconMoveTween;
    Tween _iconRotateTween;
    Tween _scaleTween;
    RoutineHandle _decayLoop;
    RoutineHandle _moveLoop;
    RoutineHandle _rotateLoop;
};

}  // namespace vintral
