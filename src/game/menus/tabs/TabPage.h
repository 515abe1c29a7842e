#pragma once

#include "game/kit/Widget.h"

namespace vintral {

/// Makes `root` an inactive page of the tab bar, with a knitted background and a title.
void BuildTabPage(NodeArg root, std::string title, Color color);

/// The page of a tab whose feature is not in the game.
Node& BuildClosedPage(Node& parent, std::string title, Color color, kit::Picture icon, std::string explanation);

}  // namespace vintral
