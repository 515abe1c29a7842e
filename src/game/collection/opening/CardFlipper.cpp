/*
 * Turns the card with one sequence that a second call cannot restart, or kills that sequence and
 * sets the revealed pose at once.
 */
#include "game/collection/opening/CardFlipper.h"

namespace vintral::CollectionSystem {

void CardFlipper::RotateCard(Action onComplete) {
    // The new onComplete is dropped as well.
    if (_flipSequence) return;
    // With the defaults the edge image widens from 0.275 to 0.3 s, when the card stands side-on,
    // and is gone by 0.325.
    const float half = flipDuration / 2;
    const float edge = thicknessAnimDuration / 2;
    _flipSequence =
        tween::Sequence(this)
            .Insert(0, tween::LocalRotate(node, {0, flipAngle, 0}, flipDuration, Turn::AddLocal).Eased(rotationEase))
            .Insert(0, tween::Scale(node, Axis::Y, _initialYScale * midFlipYScale, half).Eased(scaleEase))
            .Insert(half, tween::Scale(node, Axis::Y, _initialYScale, half).Eased(scaleEase))
            .Insert(half - edge, tween::Scale(thicknessImage, Axis::X, thicknessPeakXScale, edge))
            .Insert(half, tween::Scale(thicknessImage, Axis::X, 0, edge).Eased(Ease::InQuad))
            .OnComplete(std::move(onComplete));
}

void CardFlipper::SnapToRevealed() {
    _flipSequence.Kill();
    node.SetLocalEuler({}).SetLocalScale({node.LocalScale().x, _initialYScale, node.LocalScale().z});
    thicknessImage->SetLocalScale({0, 1, 1});
}

}  // namespace vintral::CollectionSystem
