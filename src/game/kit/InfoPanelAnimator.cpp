#include "game/kit/InfoPanelAnimator.h"

#include "game/foundation/sound/HapticManager.h"

namespace vintral::kit {

Sequence InfoPanelAnimator::PopIn(Owner owner, const std::vector<InfoPanelAnimator>& animators) {
    const Sequence sequence = tween::Sequence(owner);
    for (const InfoPanelAnimator& animator : animators) {
        animator.Reset();
        sequence.Append(animator.GetTween().OnComplete([] { HapticManager::Instance()->PlaySoft(); }));
    }
    return sequence;
}

}  // namespace vintral::kit
