#pragma once

#include "engine/core/DateTime.h"

namespace vintral::CollectionSystem {

/// The time in which a season runs. The end is not part of it.
struct SeasonWindow {
    engine::DateTime start;
    engine::DateTime end;

    bool Contains(engine::DateTime time) const { return start <= time && time < end; }
};

namespace CollectionSystemUtilities {

/// A text without a zone is taken as UTC.
std::optional<engine::DateTime> TryParseIso(std::string_view text);
/// Nothing unless both parse and the start comes first.
std::optional<SeasonWindow> TryParseWindow(std::string_view startTime, std::string_view endTime);

/// The two digits that the ids of the album's cards begin with.
std::string AlbumId(int albumNumber);

}  // namespace CollectionSystemUtilities
}  // namespace vintral::CollectionSystem
