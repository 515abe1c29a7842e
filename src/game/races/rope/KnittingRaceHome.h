#pragma once

namespace vintral {

class MainMenu;

/// The rope race's button and locked button in the left column, with its stage popup, matchmaking and fail view.
void BuildKnittingRaceHomeParts(MainMenu& menu);

}  // namespace vintral
