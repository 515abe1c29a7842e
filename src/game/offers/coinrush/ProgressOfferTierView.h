#pragma once

#include "game/Game.h"
#include "game/kit/Theme.h"
#include "game/offers/common/LockFlight.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Shape;
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

/// One tier of the coin rush's list: its coins, its target of wins and how far the player has come.
class ProgressOfferTierView final : public Component {
public:
    static Ref<ProgressOfferTierView> Build(Node& parent);

    static constexpr float ProgressTweenExponent = 0.35f;

    void SetCoinAmount(int amount);
    void BindProgressText(int target);
    void SetLockVisible(bool isVisible);
    void SetState(bool reached, bool claimed, bool updateInteractable);
    void SetInstantProgress(int current, int target);
    void SetOnClick(Action action);
    /// Counts up from `from` to `to`; `onReached` learns whether the target was met.
    Tween AnimateProgress(int from, int to, int target, std::function<void(bool)> onReached, float durationPerStep);
    void MarkClaimedVisual();
    Tween PlayCoinRewardBurst(int amount);
    /// The lock leaps off the card, above the list.
    void PlayFrontUnlockSequence(const Ref<Node>& overlayRoot);
    /// Where the claim bursts fly, above the list.
    void SetRewardOverlayRoot(Ref<Node> overlay) { rewardOverlayRoot = std::move(overlay); }
    float GetLockJumpDuration() const { return lockJumpDuration; }
    void SetInteractable(bool isInteractable);
    bool IsReached() const { return _isReached; }
    bool IsClaimed() const { return _isClaimed; }

private:
    void OnDestroy() override;
    void ShowProgress(int shown, int target);
    void ShowReached();
    void SetBackgroundGreen(bool isGreen);
    void MoveProgressTextTo(float y);
    void ApplyProgressTextMat(bool useReached);

    Ref<ui::Image> backgroundImage;
    Sprite tierNormalBackground;
    Sprite tierGreenBackground;
    Ref<ui::Slider> progressBarFillImage;
    Ref<Node> progressBarGroup;
    Ref<ui::Text> progressBarText;
    Ref<ui::Text> progressText;
    Ref<ui::RectTransform> progressTextRT;
    Ref<Node> claimText;
    Ref<Node> tickImage;
    Ref<ui::Text> coinAmountText;
    Ref<ui::Button> clickButton;
    Ref<Node> lockImage;
    Sprite unlockedSprite;
    Ref<Node> rewardFxAnchor;
    Ref<Node> rewardOverlayRoot;

    Color progressTextColorNormal = kit::Ink;
    Color progressTextColorReached = kit::Go;
    float yNormal = 45;
    float yReached = 30;
    float yClaimed = 0;
    float unlockDelay = 0;
    float lockJumpDuration = 0.8f;
    int lockJumpNumJumps = 1;
    float lockSpinRevsPerSec = 2;
    float rewardPopScale = 1.2f;
    float rewardRiseY = 220;
    float rewardFlightDuration = 0.45f;

    int _target = 0;
    int _currentShown = 0;
    bool _isReached = false;
    bool _isClaimed = false;
    Tween _progressTween;
    FlyingLock _lock;
};

}  // namespace vintral
