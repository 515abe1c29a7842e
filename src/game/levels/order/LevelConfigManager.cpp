/*
 * Fetches the configuration text, parses it and searches it for one level. Text that does not
 * parse counts as an empty list, and so ends in the same fallback as an unlisted level.
 */
#include "game/levels/order/LevelConfigManager.h"

#include "game/foundation/config/RemoteManager.h"

namespace vintral {
namespace {

/// It matches no level.
constexpr std::string_view DEFAULT_LEVEL_CONFIGS =
    R"({"levels":[{"levelJsonId":-1,"removeQuestionBobbins":false,"remoteQuestionKnots":false,)"
    R"("removeConnectedBobbins":false,"removeFrozenBobbins":false,"removeCloth":false,"removePins":false}]})";

// The root of the JSON is an object, so the list needs a type with a member named like its key.
struct LevelConfigList {
    std::vector<LevelRemoteData> levels;
    JSON_MEMBERS(levels)
};

}  // namespace

std::vector<LevelRemoteData> LevelConfigManager::GetAllLevelConfigs() const {
    const std::string text = RemoteManager::GetString("level_configs", DEFAULT_LEVEL_CONFIGS);
    return TryFromJson<LevelConfigList>(text).value_or(LevelConfigList()).levels;
}

LevelRemoteData LevelConfigManager::GetLevelConfigById(int levelId) const {
    // The first entry wins when an id is listed twice. Each call parses the whole text, so callers
    // that ask often should keep the result.
    for (const LevelRemoteData& config : GetAllLevelConfigs()) {
        if (config.levelJsonId == levelId) return config;
    }
    Log::Warning("Level ID {} için yapılandırma bulunamadı. Varsayılan yapılandırma döndürülüyor.", levelId);
    return {.levelJsonId = levelId};
}

}  // namespace vintral
