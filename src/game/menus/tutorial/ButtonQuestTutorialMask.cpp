/*
 * Builds the dimmed layer with its hole and arrow, places them over a target and fades them in and
 * out. Build leaves the node hidden; Initialize shows it, and HideAndDestroy ends its life.
 */
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"

#include "engine/ui/Mask.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<ButtonQuestTutorialMask> ButtonQuestTutorialMask::Build(Node& parent) {
    const kit::Widget root = kit::Group(parent, "ButtonQuestTutorialMask").Hidden();
    return AssembleOn<ButtonQuestTutorialMask>(root, [&](ButtonQuestTutorialMask& mask, Node&) {
        mask.canvasGroup = root;
        mask.unmaskTransform = kit::Box(root, {260, 260}, "unmaskTransform");
        mask.unmask = kit::Dim(root, 0.85f)->Add<ui::HoleMask>();
        mask.unmask->hole = ui::RectOf(mask.unmaskTransform);
        mask.unmask->margin = 12;
        mask.arrow = kit::Icon(root, "arrow", 170).Turned(-90);
    });
}

void ButtonQuestTutorialMask::Initialize(NodeArg targetRect, bool fitTarget) {
    node.SetActive(true);
    canvasGroup->alpha = 0;
    // The offset goes through the target's transform, so it turns and scales with the target. The
    // arrow is placed once and does not follow later moves.
    arrow->SetPosition(targetRect.node.TransformPoint(arrowOffset));
    unmaskTransform->SetPosition(targetRect.node.Position());
    // Otherwise the hole keeps the 260 by 260 box from Build, centred on the target's position.
    if (fitTarget) {
        unmask->FitTo(targetRect);
        unmask->follow = ui::RectOf(targetRect);
    }
    tween::Fade(canvasGroup, 1, 0.2f);
    PlayArrowLoop();
}

void ButtonQuestTutorialMask::PlayArrowLoop() {
    _arrowTween.Kill();
    // The move is relative to where the arrow stands, so Initialize places it before starting the
    // loop.
    _arrowTween = tween::LocalMove(arrow, Axis::Y, arrowMoveDistance, arrowMoveDuration)
                      .Relative()
                      .Eased(Ease::InOutSine)
                      .Loops(Forever, Loop::Yoyo);
}

void ButtonQuestTutorialMask::HideAndDestroy() {
    _arrowTween.Kill();
    // The node lives on for the 0.15 seconds of the fade and is destroyed when that completes.
    tween::Fade(canvasGroup, 0, 0.15f).OnComplete([this] { node.Destroy(); });
}

}  // namespace vintral
