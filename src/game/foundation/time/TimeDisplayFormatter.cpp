/*
 * Formats countdowns by testing the units from the largest down and stopping at the first above
 * zero.
 */
#include "game/foundation/time/TimeDisplayFormatter.h"

#include <fmt/format.h>

namespace vintral::TimeDisplayFormatter {

std::string FormatRemaining(engine::TimeSpan remaining) {
    // The smaller unit is written even when it is 0, as in "1d 0h".
    if (remaining.Days() > 0) return fmt::format("{}d {}h", remaining.Days(), remaining.Hours());
    if (remaining.Hours() > 0) return fmt::format("{}h {}m", remaining.Hours(), remaining.Minutes());
    if (remaining.Minutes() > 0) return fmt::format("{}m {}s", remaining.Minutes(), remaining.Seconds());
    return fmt::format("{}s", std::max(remaining.Seconds(), 0));
}

std::string ShortFormatRemaining(engine::TimeSpan remaining) {
    // Days fold into hours and the rest is dropped: 1 day, 2 hours and 30 minutes gives 1 * 24 +
    // 2, so "26h".
    const int hours = remaining.Days() * 24 + remaining.Hours();
    if (hours > 0) return fmt::format("{}h", hours);
    if (remaining.Minutes() > 0) return fmt::format("{}m", remaining.Minutes());
    return FormatRemaining(remaining);
}

}  // namespace vintral::TimeDisplayFormatter
