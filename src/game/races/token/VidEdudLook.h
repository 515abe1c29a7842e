#pragma once

#include "game/kit/Theme.h"
#include "game/races/weekly/WeeklyRaceLook.h"

namespace vintral {

/// The token race's screens are orange, with its golden token.
inline WeeklyRaceLook VidEdudLook() {
    return {.title = "Vid Edud", .color = kit::Orange, .picture = "race_token", .sky = Color::Hex(0xffd59a)};
}

}  // namespace vintral
