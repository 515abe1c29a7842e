/*
 * Maps the rows of a statistic's ranking between JSON and structs; the quoted names pair by
 * position with the members after them, so both lists must keep one order.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/social/Player.h"

namespace vintral {

/// One player of the ranking by a statistic.
struct PlayerTopStatEntry {
    std::string Name;
    std::string StatMetaId;
    int64_t ScheduleId = 0;
    std::string Dimension;
    int64_t Value = 0;
    std::shared_ptr<vintral::Player> Player;
    JSON_NAMED_MEMBERS("name, stat_meta_id, schedule_id, dimension, value, player", Name, StatMetaId, ScheduleId,
                       Dimension, Value, Player)
};

using PlayerTopStatResponse = std::vector<PlayerTopStatEntry>;

}  // namespace vintral
