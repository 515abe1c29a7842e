#pragma once

#include "game/Game.h"

namespace vintral {

class MainMenu;
class KnittingRaceRunView;

/// The rope race's button and locked button in the left column, with its stage popup, matchmaking and fail view.
void BuildKnittingRaceHomeParts(MainMenu& menu, const Ref<KnittingRaceRunView>& runView);

}  // namespace vintral
