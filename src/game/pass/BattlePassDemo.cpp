/*
 * Passes hand-made calls on to the manager for the pass that passId names, does nothing while no
 * manager exists, and plays the animation on each button the scene search finds.
 */
#include "game/pass/BattlePassDemo.h"

#include "game/pass/BattlePassManager.h"
#include "game/pass/button/BattlePassButtonUI.h"

namespace vintral {

void BattlePassDemo::AddXp(int xp) {
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->AddXp(passId, xp);
}

void BattlePassDemo::DeleteProgress() {
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->ResetProgress(passId);
}

void BattlePassDemo::AnimateButton() {
    for (const Ref<BattlePassButtonUI>& button : Scenes::FindAll<BattlePassButtonUI>()) button->PlayAnimation();
}

}  // namespace vintral
