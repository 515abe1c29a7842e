#pragma once

#include "game/Game.h"

namespace vintral::CollectionSystem {

/// Turns a card from its back to its face.
class CardFlipper final : public Component {
public:
    /// Ignored while it is turning.
    void RotateCard(Action onComplete = {});
    void SnapToRevealed();

    float flipDuration = 0.6f;
    float flipAngle = 180;
    Ease rotationEase = Ease::InOutQuad;
    float midFlipYScale = 1.05f;
    Ease scaleEase = Ease::InOutSine;
    /// The card's edge, which shows while it stands sideways.
    Ref<Node> thicknessImage;
    float thicknessPeakXScale = 0.03f;
    float thicknessAnimDuration = 0.05f;

private:
    void OnCreate() override { _initialYScale = node.LocalScale().y; }

    Tween _flipSequence;
    float _initialYScale = 1;
};

}  // namespace vintral::CollectionSystem
