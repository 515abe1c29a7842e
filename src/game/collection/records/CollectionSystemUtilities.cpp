/*
 * Turns the config's texts into times and windows, and album numbers into card id prefixes.
 * Failure is reported as an empty optional, without a log.
 */
#include "game/collection/records/CollectionSystemUtilities.h"

#include <fmt/format.h>

namespace vintral::CollectionSystem::CollectionSystemUtilities {

using engine::DateTime;

std::optional<DateTime> TryParseIso(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) return std::nullopt;
    return time->WithKind(engine::DateKind::Utc);
}

std::optional<SeasonWindow> TryParseWindow(std::string_view startTime, std::string_view endTime) {
    const std::optional<DateTime> start = TryParseIso(startTime);
    const std::optional<DateTime> end = TryParseIso(endTime);
    // Equal times are refused too, since such a window would contain no moment.
    if (!start || !end || *start >= *end) return std::nullopt;
    return SeasonWindow{*start, *end};
}

std::string AlbumId(int albumNumber) {
    // Album 3 gives "03". Two is the least width, so 100 would give three digits.
    return fmt::format("{:02}", albumNumber);
}

}  // namespace vintral::CollectionSystem::CollectionSystemUtilities
