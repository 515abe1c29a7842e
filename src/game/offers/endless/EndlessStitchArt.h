#pragma once

#include "game/Game.h"

namespace engine::ui {
class Button;
}

/// The endless stitch's pictures and colours: the chests of chest cards and the look of each kind of button.
namespace vintral::EndlessStitchArt {

/// The picture of `chestId`; an id with no picture of its own shows the default chest.
void ShowChest(Node& image, int chestId);
/// Green for a free card, blue for an advert, gold for a paid one.
void ShowAction(ui::Button& button, int buttonAction);
Color CardColor(int buttonAction);

}  // namespace vintral::EndlessStitchArt
