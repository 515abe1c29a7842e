/*
 * Shows the info panel under a pass's name and hides it on the close button, telling the owner
 * through a callback.
 */
#include "game/pass/popups/BattlePassInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/pass/model/IBattlePass.h"

namespace vintral {

void BattlePassInfoPanel::Setup(const std::shared_ptr<IBattlePass>& pass, Action onHide) {
    OnHide = std::move(onHide);
    if (pass) titleText->SetText(pass->DisplayName());
    node.SetActive(true);
    // Setup may run again on the same panel; without this, handlers would pile up.
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(this, &BattlePassInfoPanel::Hide);
    kit::InfoPanelAnimator::PopIn(this, _animators);
}

void BattlePassInfoPanel::Hide() {
    // The callback runs while the panel is still active.
    if (OnHide) OnHide();
    node.SetActive(false);
}

}  // namespace vintral
