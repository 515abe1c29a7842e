#pragma once

namespace vintral {

class MainMenu;

/// The token race's button and locked button in the left column, with its stage popup, matchmaking and fail view.
void BuildVidEdudHomeParts(MainMenu& menu);

}  // namespace vintral
