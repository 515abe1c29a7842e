/*
 * Shows a cross over a bobbin for a moment: it is built hidden at scale zero, moved next to the
 * bobbin, grown, and shrunk again by a timer. The tilt towards the camera sits on a child node, so
 * that scaling and moving the root leave it alone.
 */
#include "game/devtools/footage/XIconCreative.h"

#include "engine/render/paint/WorldSprite.h"
#include "game/board/bobbins/BobbinParent.h"

namespace vintral {
namespace {

/// Above the bobbin's top and a little towards the camera.
constexpr Vec3 OverBobbin{0, 1.274f, -0.181f};
constexpr float PopSeconds = 0.1f;
constexpr float ShownSeconds = 0.7f;
constexpr float Size = 0.9f;
/// Faces the board's camera, which looks down at 60 degrees.
constexpr float CameraPitch = 60;

}  // namespace

Ref<XIconCreative> XIconCreative::Build(Node& parent) {
    return Assemble<XIconCreative>(parent, "XIconCreative", [](XIconCreative&, Node& node) {
        auto& cross = node.AddChild("cross")
                          .SetLocalEuler({CameraPitch, 0, 0})
                          .Add<WorldSprite>(Sprite::Named("tap_cross"), Vec2(Size));
        cross.onTop = true;
        cross.sortingOrder = 90;
        node.SetLocalScale(Vec3(0)).SetActive(false);
    });
}

void XIconCreative::Show(BobbinParent& bobbinParent) {
    // A bobbin without a parent holds the cross itself.
    Node* host = bobbinParent.node.Parent();
    node.SetParent(host ? *host : bobbinParent.node, false);
    node.SetLocalPosition(OverBobbin).SetActive(true);
    tween::Scale(node, Vec3(1), PopSeconds).Eased(Ease::InOutSine);
    // Counted from the start of the growth: 0.1 s growing, 0.6 s at full size, then 0.1 s
    // shrinking, so it is gone after about 0.8 s.
    CallAfter(ShownSeconds, &XIconCreative::Close);
}

void XIconCreative::Close() {
    tween::Scale(node, Vec3(0), PopSeconds).Eased(Ease::InOutSine).OnComplete([this] { node.SetActive(false); });
}

}  // namespace vintral
