#pragma once

#include <string>

#include "game/kit/Widget.h"

namespace vintral {

/// How a weekly race dresses its screens: its name, its colour and its picture.
struct WeeklyRaceLook {
    std::string title;
    Color color;
    kit::Picture picture;
    /// The backdrop of its full screens.
    Color sky;
};

}  // namespace vintral
