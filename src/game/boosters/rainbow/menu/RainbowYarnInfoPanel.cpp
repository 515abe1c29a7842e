#include "game/boosters/rainbow/menu/RainbowYarnInfoPanel.h"

#include "game/foundation/sound/HapticManager.h"

namespace vintral::RainbowYarnSystem {

void RainbowYarnInfoPanel::Open() {
    node.SetActive(true);
    const Sequence entrance = tween::Sequence(this);
    for (const InfoPanelAnimator& animator : _animators) {
        animator.Reset();
        entrance.Append(animator.GetTween().OnComplete([] { HapticManager::Instance()->PlaySoft(); }));
    }
    _entrance = entrance;
}

void RainbowYarnInfoPanel::Hide() {
    _entrance.Kill();
    node.SetActive(false);
    OnClosed.Raise();
    HapticManager::Instance()->PlaySoft();
}

}  // namespace vintral::RainbowYarnSystem
