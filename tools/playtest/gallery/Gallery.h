#pragma once

#include "game/Game.h"

/// Screens that show off the kit, with no game behind them.
namespace vintral::gallery {

void BuildPopup();
void BuildAlbum();
void BuildWidgets();
void BuildList();

}  // namespace vintral::gallery
