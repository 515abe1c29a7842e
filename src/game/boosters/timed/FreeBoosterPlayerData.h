#pragma once

#include "engine/json/Record.h"
#include "game/boosters/timed/TimedPeriod.h"

namespace vintral {

/// The saved periods of the three free boosters.
struct FreeBoosterPlayerData {
    static FreeBoosterPlayerData Default() { return {}; }
    static std::string JsonDefault() { return engine::ToJson(Default()); }

    /// An id that is none has no period.
    TimedPeriod Period(int boosterID) const;
    void SetPeriod(int boosterID, const TimedPeriod& period);

    int64_t freeScissorsStartUtcTicks = 0;
    int freeScissorsDurationSeconds = 0;
    int64_t freeBobbinsUpStartUtcTicks = 0;
    int freeBobbinsUpDurationSeconds = 0;
    int64_t freeShuffleStartUtcTicks = 0;
    int freeShuffleDurationSeconds = 0;

    JSON_MEMBERS(freeScissorsStartUtcTicks, freeScissorsDurationSeconds, freeBobbinsUpStartUtcTicks,
                 freeBobbinsUpDurationSeconds, freeShuffleStartUtcTicks, freeShuffleDurationSeconds)
};

}  // namespace vintral
