#pragma once

#include "game/kit/Theme.h"
#include "game/races/weekly/WeeklyRaceLook.h"

namespace vintral {

/// The rope race's screens are blue, with a rope to the flag.
inline WeeklyRaceLook KnittingRaceLook() {
    return {.title = "Rope Race", .color = kit::Neutral, .picture = "rope_race", .sky = Color::Hex(0x9fd8ff)};
}

}  // namespace vintral
