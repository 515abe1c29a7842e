#include "game/daily/records/DailyPuzzlePlayerData.h"

#include "game/Game.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string DailyPuzzlePlayerData::JsonDefault() {
    return RecordJson(Default(), "[DailyPuzzlePlayerData] Serialize failed: ");
}

template <>
std::string PlayerData::RecordDefault<DailyPuzzlePlayerData>() {
    return DailyPuzzlePlayerData::JsonDefault();
}

}  // namespace vintral
