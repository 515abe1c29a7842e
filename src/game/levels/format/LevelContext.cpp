#include "game/levels/format/LevelContext.h"

namespace vintral {

bool IsLevelTestMode() {
    // TODO(levels): return LevelManager::Instance()->levelTestMode.
    return false;
}

LevelRemoteData CurrentLevelOverride() {
    // TODO(levels): return LevelManager::Instance()->LevelConfigControl().
    return {};
}

}  // namespace vintral
