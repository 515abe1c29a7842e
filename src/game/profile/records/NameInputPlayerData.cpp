#include "game/profile/records/NameInputPlayerData.h"

#include "engine/core/Log.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {

std::string NameInputPlayerData::JsonDefault() {
    try {
        return engine::ToJson(Default());
    } catch (const std::exception& error) {
        engine::Log::Error("[NameInputPlayerData] Serialize failed: {0}", error.what());
        return {};
    }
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

}  // namespace vintral
