#pragma once

#include "game/Game.h"

namespace vintral::CollectionSystem {

/// A bubble that pops open, and closes by itself a little later.
class TimedBubble final : public Component {
public:
    /// Also while it shrinks.
    bool IsOpen() const { return node.ActiveSelf(); }
    void OpenBubbleAnimated();
    void CloseBubbleAnimated();
    void CloseBubbleImmediate();

    float bubbleOpenDuration = 0.16f;
    float bubbleCloseDuration = 0.12f;
    float bubbleAutoCloseSeconds = 2;

private:
    void Interrupt();

    Tween _bubbleTween;
};

}  // namespace vintral::CollectionSystem
