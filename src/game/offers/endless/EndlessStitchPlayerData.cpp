/*
 * Gives the save layer the JSON of a fresh endless stitch record, written from its defaults, and
 * the reading of a saved text back into a record.
 */
#include "game/offers/endless/EndlessStitchPlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string EndlessStitchPlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize EndlessStitchPlayerData: ");
}

template <>
std::string PlayerData::RecordDefault<EndlessStitchPlayerData>() {
    return EndlessStitchPlayerData::JsonDefault();
}

Reading PlayerData::Reads::EndlessStitchPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<EndlessStitchPlayerData>(text, rewritten);
}

}  // namespace vintral
