#pragma once

#include "engine/core/Color.h"

namespace vintral {

/// How a level's difficulty is shown. The codes are 0 normal, 1 hard, 2 very hard and 3 extreme.
struct DifficultyLook {
    const char* name;
    engine::Color color;
    /// The darkest look would make a button seem locked.
    engine::Color buttonColor;
    /// In assets/art.
    const char* icon;

    /// An unknown code looks normal.
    static const DifficultyLook& Of(int code);
};

inline constexpr int HardestDifficulty = 3;

constexpr bool IsHardDifficulty(int code) {
    return code >= 1 && code <= HardestDifficulty;
}

/// The code of the level in play, or of the next one.
int CurrentDifficulty();

}  // namespace vintral
