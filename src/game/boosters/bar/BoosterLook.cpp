/*
 * Holds the fixed table of pictures and texts for the counted boosters, indexed by boosterID.
 */
#include "game/boosters/bar/BoosterLook.h"

#include <array>

namespace vintral {

BoosterLook BoosterLook::Of(int boosterID) {
    constexpr std::array<BoosterLook, 3> Looks{{
        {"scissors", "Scissors", "Fill a waiting bobbin with yarn cut from anywhere!"},
        {"bobbins_up", "Bobbins Up", "Pick any bobbin, even one that is boxed in!"},
        {"shuffle", "Shuffle", "Mix up the knitting to bring the yarn you need forward!"},
    }};
    // An ID outside 0 to 2 throws std::out_of_range.
    return Looks.at(boosterID);
}

}  // namespace vintral
