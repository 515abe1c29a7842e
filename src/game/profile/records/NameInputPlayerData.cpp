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

NameInputPlayerData NameInputPlayerData::Load(std::string_view who) {
    try {
        return engine::FromJson<NameInputPlayerData>(PlayerData::NameInputPlayerDataJson.Get()).value_or(Default());
    } catch (const std::exception& error) {
        engine::Log::Warning("[{0}] Failed to load playerData, falling down to default playerData: {1}", who,
                             error.what());
        return Default();
    }
}

void NameInputPlayerData::Save() const {
    PlayerData::NameInputPlayerDataJson.Set(engine::ToJson(*this));
}

template <>
std::string PlayerData::RecordDefault<NameInputPlayerData>() {
    return NameInputPlayerData::JsonDefault();
}

}  // namespace vintral
