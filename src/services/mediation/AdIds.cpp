/*
 * Loads the advert ids on first use and hands out the same table afterwards.
 */
#include "services/mediation/AdIds.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Static.h"

namespace BrevandGames::Advertisements {

using namespace engine;

AdIds& AdIds::Table() {
    static Static<std::optional<AdIds>> table;
    if (!*table) {
        const std::filesystem::path file = Paths::Asset("config/ad_ids.json");
        const auto ids = TryFromJson<AdIds>(Paths::ReadFile(file).value_or(""));
        if (!ids) Log::Error("[AdIds] {} cannot be read, so no advert will load.", file.string());
        // Empty ids are stored as well, so a file that failed is not read and logged again at the
        // next call.
        table = ids.value_or(AdIds{});
    }
    return table->value();
}

}  // namespace BrevandGames::Advertisements
