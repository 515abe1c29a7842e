#pragma once

#include "game/Game.h"

namespace vintral {

class MainMenu;
class VidEdudRunView;

/// The token race's button and locked button in the left column, with its stage popup, matchmaking and fail view.
void BuildVidEdudHomeParts(MainMenu& menu, const Ref<VidEdudRunView>& runView);

}  // namespace vintral
