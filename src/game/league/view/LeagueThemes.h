#pragma once

#include <memory>
#include <string>

#include "game/kit/Widget.h"

namespace vintral {

class LeagueVisualConfigSO;

/// The shipped look of each league, in ladder order.
std::shared_ptr<LeagueVisualConfigSO> MakeLeagueThemes();

/// The picture that a theme names; no sprite where it names none, or one that the art folder lacks.
Sprite ThemeSprite(const std::string& name);

/// A place for a theme's picture: it covers its parent, stretched between the margins `slices` of the picture, and
/// shows nothing until a theme gives it a sprite.
kit::Widget ThemePicture(NodeArg parent, ui::Insets slices = {});

}  // namespace vintral
