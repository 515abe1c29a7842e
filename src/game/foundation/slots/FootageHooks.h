#pragma once

// The special footage build's tools, which the developer tools fill from their own folder. Each hook runs only in
// that build, where its host calls it.

#include "game/foundation/slots/SlotTable.h"

namespace vintral {

class BobbinParent;

/// A bobbin that could not move has been tapped and has pulsed: the tools mark the tap over it.
inline SlotTable<BobbinParent&> FootageBobbinTapped{"FootageBobbinTapped", {"CreativeManager"}};
/// A rope has taken the footage build's stiffness: the tools stop watching the knots' positions.
inline SlotTable<> FootageRopeSettings{"FootageRopeSettings", {"CreativeManager"}};
/// The footage build's button, which the tools put on the level screen with their overlay, has opened them: the board
/// takes no taps, and the tools show their overlay.
inline SlotTable<> FootageToolsOpened{"FootageToolsOpened", {"CreativeManager"}};
/// A level has shown: the tools take control of its camera and board.
inline SlotTable<> FootageLevelShown{"FootageLevelShown", {"CreativeManager"}};

}  // namespace vintral
