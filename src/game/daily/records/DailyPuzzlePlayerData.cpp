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

// A bad member, such as a list that is null, reads as empty and keeps the others.
Reading PlayerData::Reads::DailyPuzzlePlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<DailyPuzzlePlayerData, JsonMode::Tolerant>(text, rewritten);
}

}  // namespace vintral
