#pragma once

namespace vintral {

/// How a booster is shown and explained to the player.
struct BoosterLook {
    static BoosterLook Of(int boosterID);

    /// The name of its icon in assets/art, and of its clip in assets/clips.
    const char* picture;
    const char* title;
    const char* info;
};

}  // namespace vintral
