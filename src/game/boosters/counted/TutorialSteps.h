#pragma once

#include "game/Game.h"

namespace vintral {
class GridCell;
}

/// What the tutorials of the scissors and the shuffle share. Each sends a bobbin that no fabric can serve into a slot,
/// so that the booster has something to do.
namespace vintral::BoosterTutorial {

using Cells = std::vector<Ref<GridCell>>;

/// Just after the sent bobbin has landed.
inline constexpr float FingerDelay = 0.26f;
/// Just after the closing popup has given the board its input back.
inline constexpr float BoardLockDelay = 0.16f;

/// Those that hold a bobbin with a colour.
Cells GetValidGridCells(const Cells& cells);
/// The first whose colour is at no fabric's front.
Ref<GridCell> FindTargetCell(const Cells& cells);
void SwapColorIds(GridCell& a, GridCell& b);
/// Hands the colour of `found` to the first candidate, which can always leave, and gives that cell.
Ref<GridCell> MoveColorToFirst(Ref<GridCell> found, const Cells& candidates);

/// False when there is no cell to send. The tutorial is then over.
bool SendToSlotOrEnd(Ref<GridCell> target);
/// This and the finger come with a delay, and do nothing when the player has been quicker.
void LockBoard();
void PointAtButton(int boosterID);
/// The player has pressed the button: the finger and the fade go, and everything takes taps again.
void ReleaseScreen();

}  // namespace vintral::BoosterTutorial
