/*
 * Connects the name popup's record to the save: loading and saving go through one PlayerData
 * entry, and the definitions at the end supply its default text and the reading of its stored
 * text.
 */
#include "game/profile/records/NameInputPlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string NameInputPlayerData::JsonDefault() {
    // Written from a default-made record, so the text follows the initial values in the struct.
    return RecordJson(Default(), "[NameInputPlayerData] Serialize failed: ");
}

NameInputPlayerData NameInputPlayerData::Load(std::string_view failure) {
    return PlayerData::NameInputPlayerDataJson.Load<NameInputPlayerData>(failure);
}

void NameInputPlayerData::Save() const {
    PlayerData::NameInputPlayerDataJson.Save(*this);
}

template <>
std::string PlayerData::RecordDefault<NameInputPlayerData>() {
    return NameInputPlayerData::JsonDefault();
}

Reading PlayerData::Reads::NameInputPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<NameInputPlayerData>(text, rewritten);
}

}  // namespace vintral
