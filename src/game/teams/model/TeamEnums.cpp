/*
 * Checks role numbers and converts StatOp to its JSON text and back.
 */
#include "game/teams/model/TeamEnums.h"

#include <stdexcept>

namespace vintral {

bool IsMembershipRole(int role) {
    // Relies on the enum's order: 1 to 3 pass, 0 and 4 do not.
    return role >= static_cast<int>(TeamMemberRole::MEMBER) && role <= static_cast<int>(TeamMemberRole::LEADER);
}

engine::Json StatOpJsonConverter::Write(StatOp op) {
    switch (op) {
        case StatOp::Set: return "set";
        case StatOp::Incr: return "incr";
    }
    // Reached only by a cast number that names neither operation.
    throw std::out_of_range("value");
}

StatOp StatOpJsonConverter::Read(const engine::Json& token) {
    return token.IsText() && token.AsText() == "set" ? StatOp::Set : StatOp::Incr;
}

}  // namespace vintral
