#pragma once

#include "game/Game.h"

// The idle loops of icons. Each runs while its node is enabled; a layout sets the parts that it moves.
namespace vintral {

/// An icon's idle loop. Disable it to show the icon still.
class IAnimateIcon : public Component {
public:
    static constexpr bool Copyable = true;

protected:
    void OnEnable() override { StartRoutine(Animate()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    virtual Routine Animate() = 0;
};

class AnimateBobbinsUp final : public IAnimateIcon {
public:
    /// The anchored y at which the arrow rests.
    static constexpr float ArrowRestY = 101;

    Ref<Node> icon;
    Ref<Node> arrow;

private:
    Routine Animate() override;
    Routine Pose(float arrowY, float arrowScale, float iconY);
};

class AnimateScissors final : public IAnimateIcon {
public:
    Ref<Node> left;
    Ref<Node> right;

private:
    Routine Animate() override;
};

class AnimateShuffle final : public IAnimateIcon {
public:
    Ref<Node> icon;
    /// They rest at anchored (0, 0).
    Ref<Node> needle1;
    Ref<Node> needle2;

private:
    Routine Animate() override;
    Routine MoveNeedles(Vec2 first, Vec2 second);
};

class AnimateNoAds final : public IAnimateIcon {
public:
    Ref<Node> noAdsIcon;
    /// Optional.
    Ref<Node> shine;

private:
    Routine Animate() override;
    void OnDisable() override;

    Tween _shineTween;
};

/// A beating heart, with a ticking hand when it has one.
class AnimateLife final : public IAnimateIcon {
public:
    Ref<Node> lifeIcon;
    /// Optional.
    Ref<Node> clockLine;
    float pulseScale = 1.1f;

private:
    Routine Animate() override;
    void OnCreate() override;
    void OnDisable() override;

    Tween _heartIconTween;
    Tween _clockLineSequence;
    Vec3 _lifeIconInitialScale{1};
    Vec3 _clockLineInitialEuler;
};

/// An alarm clock whose hand ticks and whose body rattles now and then.
class ClockTweenAnimation final : public IAnimateIcon {
public:
    /// Puts a running clock in place of the picture of a kit::TimerTag.
    static void AddTo(NodeArg timerTag);
    void DebugReplayAnim();

    Ref<Node> clockBody;
    Ref<Node> clockHand;
    int vibration = 12;
    float shakeDuration = 1.5f;
    float waitSecond = 4;

private:
    Routine Animate() override;
    void OnDisable() override;

    Tween _shakeTween;
};

}  // namespace vintral
