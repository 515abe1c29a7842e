#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/debug/DebugOptions.h"

namespace vintral {

/// The developer's panel of options, in front of every screen. Option containers are added and removed while the game
/// runs, and it shows each one's switches, numbers and buttons under their categories. It belongs to the process: it
/// outlives every scene load, scene 0's too. Closed, it shows nothing; F12, or four quick taps in the screen's top left
/// corner, open it.
class DebugConsole {
public:
    /// How warnings about it name it.
    static constexpr std::string_view Name = "DebugConsole";
    /// Four taps within this many seconds of real time, each this far at most from the corner of the canvas.
    static constexpr int OpeningTaps = 4;
    static constexpr float OpeningSeconds = 1.5f;
    static constexpr float CornerSize = 260;

    static bool IsInitialized();
    /// Makes the console's screen, once for the process.
    static void Initialize();

    /// Adding a container that is shown, or removing one that is not, does nothing. Adding makes the screen when there
    /// is none yet. The container must outlive its place in the console or leave it by being destroyed. It goes right
    /// below `after` where that is shown, else last.
    static void Add(DebugContainer& container, const DebugContainer* after = nullptr);
    static void Remove(DebugContainer& container);
    static bool Contains(const DebugContainer& container);
    /// In the order in which they were added, less the destroyed.
    static std::vector<DebugContainer*> Containers();
    /// Changes whenever a container comes or goes.
    static int Revision();

    static bool IsOpen();
    static void Open();
    static void Close();
};

}  // namespace vintral
