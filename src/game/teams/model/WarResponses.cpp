/*
 * Parses a war's date-time text and labels its ticks as UTC without shifting them.
 */
#include "game/teams/model/WarResponses.h"

namespace vintral {

using namespace engine;

DateTime WarState::ParseUtc(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::Parse(text);
    if (!parsed) return DateTime(0, DateKind::Utc);
    return DateTime(parsed->Ticks(), DateKind::Utc);
}

}  // namespace vintral
