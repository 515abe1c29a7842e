/*
 * Shows a won amount as a label that fades in while it rises, then fades out and is hidden or
 * destroyed.
 */
#include "game/menus/effects/AnimateEarning.h"

#include "game/kit/Kit.h"

namespace vintral {

Ref<AnimateEarning> AnimateEarning::Build(Node& parent) {
    const kit::Widget label = kit::Title(parent, "", 110).Named("AnimateEarning").Size({600, 160}).Hidden();
    return AssembleOn<AnimateEarning>(label, [&](AnimateEarning& earning, Node&) {
        label.Outlined(kit::Orange).Into(earning.canvasGroup, earning.earningText);
        earning.canvasGroup->alpha = 0;
    });
}

void AnimateEarning::Show(int earningValue, Ref<Node> parent, Vec3 position) {
    constexpr float FadeSeconds = 0.2f;
    node.SetParent(parent);
    node.SetPosition(position).SetActive(true);
    earningText->SetText(fmt::format("+ {0}", earningValue));
    tween::Fade(canvasGroup, 1, FadeSeconds);
    tween::AnchoredY(node, 200, 1.25f).Relative();
    // This fade runs from 0.8 to 1 second and its end removes the label, so the last quarter
    // second of the 1.25-second rise is not seen.
    tween::Fade(canvasGroup, 0, FadeSeconds).Delayed(0.8f).OnComplete([this] {
        dontDestroy ? node.SetActive(false) : node.Destroy();
    });
}

}  // namespace vintral
