/*
 * Shows the level at which the rainbow yarn unlocks while the system is active but not yet due to
 * be shown, and answers a tap with a toast naming that level.
 */
#include "game/boosters/rainbow/menu/RainbowYarnLockedUIController.h"

#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Ui.h"

namespace vintral::RainbowYarnSystem {

void RainbowYarnLockedUIController::OnCreate() {
    MainMenuOpening.Join("RainbowYarnLockedUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("RainbowYarnLockedUIController.Close", *this, [this] { Close(); });
}

int RainbowYarnLockedUIController::StartOrder() const {
    // One past the manager's order, because InitUI reads the manager's state from OnStart.
    return RainbowYarnManager::StartsAt + 1;
}

void RainbowYarnLockedUIController::InitUI() {
    const Ref<RainbowYarnManager> yarn = RainbowYarnManager::Instance();
    // RainbowYarnMainMenuUIController tests ShouldShowSystem the other way round, so for a given
    // state at most one of the two is active.
    _isUIActive = yarn && yarn->IsActive() && !yarn->ShouldShowSystem();
    SetEnabled(_isUIActive);
    if (_isUIActive) lockedText->SetText(fmt::format("Lvl {}", yarn->UnlockLevel()));
}

void RainbowYarnLockedUIController::OnSelfBtnClicked() {
    const int level = RainbowYarnManager::Instance()->UnlockLevel();
    UIToast::ShowIfIdle(node, fmt::format("Rainbow Yarn will be activated at Level {}.", level),
                        {.StartOffset = {0, 0}, .FontSize = 50});
}

}  // namespace vintral::RainbowYarnSystem
