/*
 * Answers questions about the current attempt from the launch mode and the level manager, with
 * default values when there is no manager.
 */
#include "game/levels/format/LevelContext.h"

#include "game/foundation/config/LaunchMode.h"
#include "game/levels/order/LevelManager.h"

namespace vintral {

bool IsLevelTestMode() {
    // Test mode is on whenever a level test file is named.
    return !LaunchMode::levelTestFile->empty();
}

LevelRemoteData CurrentLevelOverride() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->LevelConfigControl() : LevelRemoteData();
}

int CurrentDifficultyId() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->currentDifficultyId : 0;
}

}  // namespace vintral
