/*
 * Places a hole in a dimmed screen over a target and bobs an arrow beside it. Initialize turns the
 * node on but invisible, SetPosition moves hole and arrow to the target, and Show fades everything
 * in and starts the arrow's loop. The loop is relative to where the arrow stands, so the arrow
 * should be placed before Show.
 */
#include "game/pass/popups/TutorialUnmaskedGraphic.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float ShowSeconds = 0.2f;
constexpr float ArrowBob = 24;
constexpr float ArrowBobSeconds = 0.6f;

}  // namespace

Ref<TutorialUnmaskedGraphic> TutorialUnmaskedGraphic::Build(Node& parent) {
    const kit::Widget root = kit::Group(parent, "TutorialUnmaskedGraphic").Hidden();
    return AssembleOn<TutorialUnmaskedGraphic>(root, [&](TutorialUnmaskedGraphic& mask, Node&) {
        mask._canvasGroup = root;
        mask.unmaskTransform = kit::Box(root, {300, 300}, "unmaskTransform");
        mask._hole = kit::Dim(root, 0.85f)->Add<ui::HoleMask>();
        // The hole starts out tied to this box; SetPosition later fits it to the real target.
        mask._hole->hole = ui::RectOf(mask.unmaskTransform);
        mask._hole->margin = 16;
        mask.arrow = kit::Icon(root, "arrow", 170).Named("arrow").Turned(-90);
    });
}

void TutorialUnmaskedGraphic::Initialize() {
    node.SetActive(true);
    _canvasGroup->alpha = 0;
}

void TutorialUnmaskedGraphic::Show() {
    node.SetActive(true);
    // Hide leaves the alpha alone, so a later Show fades in from nothing only if Initialize has
    // reset it.
    tween::Fade(_canvasGroup, 1, ShowSeconds).OwnedBy(this);
    // A second Show would otherwise leave two loops pulling at one arrow.
    _arrowLoop.Kill();
    // The arrow bobs along the line from the hole to where it stands, away and back.
    const bool beside = std::abs(arrowOffset.x) > std::abs(arrowOffset.y);
    // The larger part of the offset picks the axis and its sign the direction. The default (0,
    // 230) gives +24 on Y, and (-200, 50) would give -24 on X; equal parts use Y.
    const float away = (beside ? arrowOffset.x : arrowOffset.y) < 0 ? -ArrowBob : ArrowBob;
    _arrowLoop = tween::LocalMove(arrow, beside ? Axis::X : Axis::Y, away, ArrowBobSeconds)
                     .Relative()
                     .Eased(Ease::InOutSine)
                     .Loops(Forever, Loop::Yoyo)
                     .OwnedBy(this);
}

void TutorialUnmaskedGraphic::Hide() {
    _arrowLoop.Kill();
    node.SetActive(false);
}

void TutorialUnmaskedGraphic::SetPosition(NodeArg target) {
    Node& targetNode = target.node;
    for (const Ref<Node>& part : {unmaskTransform, arrow}) {
        // With the target as parent for a moment, local zero is the target's pivot. The part then
        // returns to this node and keeps that place.
        part->SetParent(targetNode, true);
        part->SetLocalPosition({});
        part->SetParent(node, true);
    }
    // Puts the box back as the first child, where Build created it, ahead of the dim and the
    // arrow.
    unmaskTransform->SetAsFirstSibling();
    // Added after the return to this node, so the offset is measured in this node's units, not the
    // target's.
    arrow->SetLocalPosition(arrow->LocalPosition() + arrowOffset);
    _hole->FitTo(target);
    _hole->follow = ui::RectOf(target);
}

// Sets both parts to the same point without the arrow's offset, and leaves the hole's follow
// target as it is.
void TutorialUnmaskedGraphic::SetLocalPosition(Vec3 position) {
    unmaskTransform->SetLocalPosition(position);
    arrow->SetLocalPosition(position);
}

}  // namespace vintral
