#include "game/daily/records/DailyPuzzlePlayerData.h"

#include "game/Game.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {

std::string DailyPuzzlePlayerData::JsonDefault() {
    try {
        return ToJson(Default());
    } catch (const std::exception& error) {
        Log::Error("[DailyPuzzlePlayerData] Serialize failed: {}", error.what());
        return {};
    }
}

template <>
std::string PlayerData::RecordDefault<DailyPuzzlePlayerData>() {
    return DailyPuzzlePlayerData::JsonDefault();
}

}  // namespace vintral
