/*
 * Pops the panel's pictures in on opening; hiding kills that entrance and switches the node off
 * before telling the listeners of OnClosed.
 */
#include "game/boosters/rainbow/menu/RainbowYarnInfoPanel.h"

#include "game/foundation/sound/HapticManager.h"

namespace vintral::RainbowYarnSystem {

void RainbowYarnInfoPanel::Open() {
    node.SetActive(true);
    _entrance = kit::InfoPanelAnimator::PopIn(this, _animators);
}

void RainbowYarnInfoPanel::Hide() {
    _entrance.Kill();
    node.SetActive(false);
    OnClosed.Raise();
    HapticManager::Instance()->PlaySoft();
}

}  // namespace vintral::RainbowYarnSystem
