#include "game/levels/format/LevelContext.h"

#include "game/foundation/config/LaunchMode.h"

namespace vintral {

bool IsLevelTestMode() {
    return !LaunchMode::levelTestFile->empty();
}

LevelRemoteData CurrentLevelOverride() {
    // TODO(levels): return LevelManager::Instance()->LevelConfigControl().
    return {};
}

}  // namespace vintral
