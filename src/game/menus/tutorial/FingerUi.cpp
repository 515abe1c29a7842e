/*
 * Supplies the canvas pictures for TappingFinger, which runs the tapping and fading through the
 * overrides here. The finger stays hidden until SetPosition is called.
 */
#include "game/menus/tutorial/FingerUi.h"

#include "game/kit/Kit.h"
#include "game/menus/tutorial/FingerArt.h"

namespace vintral {

Ref<FingerUi> FingerUi::Build(Node& parent) {
    constexpr float HandSize = 200;
    constexpr float MarkSize = 750;
    // It points at the booster bar. From below, it would hide the button and leave the screen.
    constexpr Vec3 FromTopRight{0, 0, 135};
    return AssembleOn<FingerUi>(kit::Box(parent, {0, 0}, "FingerUi").Hidden(), [&](FingerUi& finger, Node& root) {
        root.SetLocalEuler(FromTopRight);
        finger.rectTransform = ui::RectOf(root);
        // At the pressed scale of 0.2 the mark is 150 across.
        finger.touchAsset = kit::Disc(root, MarkSize, colors::White).Alpha(0);
        // In the root's space the picture's middle is 14 right and 90 below the tip. The turn of
        // 135 degrees brings it to about 54 right and 74 above.
        finger.fingerAsset = kit::Icon(root, "finger", HandSize).At(ui::Center, FingerFromTip * HandSize);
    });
}

void FingerUi::SetPosition(Vec2 pos) {
    Reappear([this, pos] { rectTransform->SetAnchored(pos); });
}

Tween FingerUi::FadeFinger(float alpha, float seconds) {
    return tween::Fade(fingerAsset, alpha, seconds);
}

Tween FingerUi::FadeMark(float alpha, float seconds) {
    return tween::Fade(touchAsset, alpha, seconds);
}

Node& FingerUi::Mark() {
    return touchAsset->node;
}

}  // namespace vintral
