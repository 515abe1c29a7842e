#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace vintral {

class IBattlePassView;

/// The pass's popups that follow one another (the season's start, its end, the bonus bank), one at a time, first
/// come first shown.
namespace BattlePassViewController {

/// Shows the view at once when none is on the screen, else keeps it waiting.
void Queue(engine::Ref<IBattlePassView> view);
/// Called by a view as it hides: shows the next one still there, or leaves the queue idle. Null when none waits.
engine::Ref<IBattlePassView> Pop();
/// A queued view that is destroyed gives up its place, and the screen when it was on it.
void Forget(const IBattlePassView* view);

bool IsPopping();
size_t Waiting();

}  // namespace BattlePassViewController

}  // namespace vintral
