/*
 * Links the level, the needles and their group through static state. MagicNeedleControl builds the
 * group, and the last needle's two signals, risen and landed, are passed on to it.
 */
#include "game/boosters/needle/MagicNeedleHandler.h"

#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/needle/MagicNeedleGroup.h"
#include "game/boosters/needle/MagicNeedleTargets.h"

namespace vintral {

void MagicNeedleHandler::MagicNeedleControl() {
    // The count is cleared as it is read, so a second call finds 0 and starts nothing.
    const int count = std::exchange(*ActiveMagicNeedleCount, 0);
    if (count < 1) return;
    MagicNeedleTime = true;
    BoosterManager::Instance()->SetBoostersBtnInteractable(false);
    _magicNeedleGroup = MagicNeedleGroup::Build(BoosterObjectsManager::Instance()->node);
    _magicNeedleGroup->Init(count, MagicNeedleTargets::Choose(count));
}

void MagicNeedleHandler::ResetMagicNeedle() {
    ActiveMagicNeedleCount = 0;
    MagicNeedleTime = false;
    MagicNeedleIsFinish = true;
}

void MagicNeedleHandler::CloseMagicNeedleGroup() {
    _magicNeedleGroup->Close();
}

void MagicNeedleHandler::MagicNeedleActivated() {
    // The group raises this flag again a second later, when it releases the input.
    MagicNeedleIsFinish = false;
    BoosterManager::Instance()->OpenCurrentBoosters();
    BoosterManager::Instance()->SetBoostersBtnInteractable(true);
    MagicNeedleTime = false;
    _magicNeedleGroup->MagicNeedleActivated();
}

}  // namespace vintral
