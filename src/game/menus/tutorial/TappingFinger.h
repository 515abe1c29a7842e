#pragma once

#include "game/Game.h"

namespace vintral {

/// A hand that taps one spot over and over: what the finger on the board and the one on the canvas share.
class TappingFinger : public Component {
public:
    void Stop();
    void StartFingerShake();
    void KillTweens();

protected:
    struct Scales {
        float rest;
        float lifted;
        float pressedMark;
        float releasedMark;
    };

    explicit TappingFinger(Scales scales) : _scales(scales) {}
    /// Hides the finger, calls `place`, and fades it in there, tapping.
    void Reappear(Action place);

    virtual Tween FadeFinger(float alpha, float seconds) = 0;
    virtual Tween FadeMark(float alpha, float seconds) = 0;
    virtual Node& Mark() = 0;

private:
    Routine Shake();

    Scales _scales;
    Tween fadeTween;
    Tween shakingTween;
    Tween touchAssetFadeTween;
    Tween touchAssetScaleTween;
    bool keepShaking = false;
};

}  // namespace vintral
