#pragma once

#include <span>
#include <string_view>

namespace levels {

class Site;
struct Trimming;

/// One of the game's obstacles: how to tell it in a level file, and how to put it into a level.
struct Obstacle {
    /// What a level loses without it.
    enum class Role {
        /// A bar to some taps, or a change to what they do: without it, other plays win.
        Bars,
        /// Only the sight of colours: the same taps play alike without it.
        Hides,
        /// Bobbins or knots of its own: the level is unsound without it.
        Holds,
    };

    /// As in recipes, and the name of its teaching clip.
    std::string_view name;
    /// A level has it when it has a record of this kind, with this member set if one is named.
    int oId = 0;
    std::string_view member;

    /// For one on the board. False when it does not fit there.
    bool (*place)(Site& site) = nullptr;
    /// For one in the fabrics. False when they have no place for it.
    bool (*trim)(Trimming& trimming) = nullptr;
    Role role = Role::Bars;
};

/// In teaching order, which is that of the new-mechanic popup's table.
std::span<const Obstacle> Obstacles();

}  // namespace levels
