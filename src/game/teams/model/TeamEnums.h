#pragma once

#include <string_view>

#include "engine/json/Json.h"

namespace vintral {

/// A member's place in a team. `REQUESTED` marks a join request; a value outside 0 to 3 is no membership.
enum class TeamMemberRole { REQUESTED = 0, MEMBER = 1, COLEADER = 2, LEADER = 3 };

/// Whether a team takes whoever asks, or decides on each join request.
enum class TeamType { OPEN = 0, CLOSED = 1 };

/// How a statistic update applies its value: added, or in place of the value.
enum class StatOp { Incr = 0, Set = 1 };

/// Whether a role number is one of a team's members, not a request or an unknown value.
bool IsMembershipRole(int role);

/// `StatOp` travels as "incr" or "set"; every other member of a request is a number.
namespace StatOpJsonConverter {
/// Throws std::out_of_range naming "value" for anything but the two operations, so nothing is sent.
engine::Json Write(StatOp op);
/// "set" gives Set; every other text, a number or null gives Incr.
StatOp Read(const engine::Json& token);
}  // namespace StatOpJsonConverter

}  // namespace vintral
