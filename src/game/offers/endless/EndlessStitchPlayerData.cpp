#include "game/offers/endless/EndlessStitchPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

std::string EndlessStitchPlayerData::JsonDefault() {
    try {
        return ToJson(Default());
    } catch (const std::exception& error) {
        Log::Error("Error during serialize EndlessStitchPlayerData: {}", error.what());
        return {};
    }
}

template <>
std::string PlayerData::RecordDefault<EndlessStitchPlayerData>() {
    return EndlessStitchPlayerData::JsonDefault();
}

}  // namespace vintral
