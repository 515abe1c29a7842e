/*
 * Brings the elements of a panel in one by one. PopIn puts each into its hidden pose with Reset
 * and appends its GetTween to one sequence, so an entrance begins after the one before has landed.
 */
#include "game/kit/InfoPanelAnimator.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral::kit {
namespace {

// Where a sliding element waits out of sight, and where it comes to rest.
constexpr float SlideFromY = -600;
constexpr float SlideToY = -50;

}  // namespace

void InfoPanelAnimator::Reset() const {
    if (!isSlide) {
        Transform->SetLocalScale(0);
    } else if (const Ref<ui::RectTransform> rect = Transform->Get<ui::RectTransform>()) {
        rect->SetAnchoredY(SlideFromY);
    }
}

Tween InfoPanelAnimator::GetTween() const {
    // The end is fixed: a scale of 1, or an anchored y of -50 for a slide, whatever the layout had
    // given the element.
    const Tween entrance =
        isSlide ? tween::AnchoredY(Transform, SlideToY, Duration) : tween::Scale(Transform, 1, Duration);
    return entrance.Eased(Ease).Delayed(Delay);
}

Sequence InfoPanelAnimator::PopIn(Owner owner, const std::vector<InfoPanelAnimator>& animators, Action onEachLanded) {
    if (!onEachLanded) onEachLanded = [] { HapticManager::Instance()->PlaySoft(); };
    const Sequence sequence = tween::Sequence(owner);
    for (const InfoPanelAnimator& animator : animators) {
        // Hides each element while the sequence is being built, so that later ones don't show
        // while they wait their turn.
        animator.Reset();
        sequence.Append(animator.GetTween().OnComplete(onEachLanded));
    }
    return sequence;
}

}  // namespace vintral::kit
