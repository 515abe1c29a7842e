/*
 * Supplies the world-space sprites for TappingFinger, which runs the tapping and fading through
 * the overrides here. Build leaves the finger inactive with its mark transparent, and SetPosition
 * brings it into view.
 */
#include "game/menus/tutorial/Finger.h"

#include "engine/render/paint/WorldSprite.h"
#include "game/menus/tutorial/FingerArt.h"

namespace vintral {

Ref<Finger> Finger::Build(Node& parent) {
    return Assemble<Finger>(parent, "Finger", [](Finger& finger, Node& root) {
        constexpr float HandSize = 1;
        constexpr float MarkSize = 4.5f;
        constexpr float CameraPitch = 60;
        root.SetLocalEuler({CameraPitch, 0, 0}).SetActive(false);

        ShapeStyle disc;
        disc.radius = MarkSize / 2;
        // The mark is drawn large and scaled down by the tap: 4.5 * 0.14 * 1.58 is about 1 unit
        // across when pressed.
        finger.touchAsset = root.AddChild("touchAsset").Add<WorldSprite>(disc, Vec2(MarkSize));
        finger.touchAsset->SetAlpha(0);
        // The shift puts the fingertip on the node's origin, so the tip stays in place while the
        // tap scales the node.
        finger.fingerAsset = root.AddChild("fingerAsset", {FingerFromTip * HandSize, 0})
                                 .Add<WorldSprite>(Sprite::Named("finger"), Vec2(HandSize));
        finger.touchAsset->onTop = finger.fingerAsset->onTop = true;
        finger.touchAsset->sortingOrder = 100;
        finger.fingerAsset->sortingOrder = 101;
    });
}

void Finger::SetPosition(Vec3 pos) {
    // The move waits until the finger has been faded out, so it is not seen jumping.
    Reappear([this, pos] { node.SetPosition(pos); });
}

Tween Finger::FadeFinger(float alpha, float seconds) {
    return tween::Fade(fingerAsset, alpha, seconds);
}

Tween Finger::FadeMark(float alpha, float seconds) {
    return tween::Fade(touchAsset, alpha, seconds);
}

Node& Finger::Mark() {
    return touchAsset->node;
}

}  // namespace vintral
