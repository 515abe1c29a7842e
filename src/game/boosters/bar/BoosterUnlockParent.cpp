/*
 * Swaps a booster's button for a padlock that names the unlock level, and back again, keeping
 * exactly one of them active.
 */
#include "game/boosters/bar/BoosterUnlockParent.h"

#include "game/kit/Ui.h"

namespace vintral {

void BoosterUnlockParent::Init(int level, ui::Button& boosterButton) {
    boosterButton.node.SetActive(false);
    node.SetActive(true);
    levelText->SetText(fmt::format("Level {}", level));
}

void BoosterUnlockParent::CloseUnlocked(ui::Button& boosterButton) {
    boosterButton.node.SetActive(true);
    node.SetActive(false);
}

}  // namespace vintral
