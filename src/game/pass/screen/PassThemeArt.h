#pragma once

#include <string>

#include "game/Game.h"

namespace engine::ui {
class Image;
}

namespace vintral {

class BattlePass;
struct BattlePassThemeData;

/// The pictures of a pass's theme, as the manager gives them; null without a manager or a theme.
const BattlePassThemeData* PassThemeVisuals(const BattlePass* pass);
/// Lays a theme's picture over a widget when both exist. A widget whose theme names no picture keeps its own look,
/// which its picture layer leaves untouched while hidden.
void ApplyThemeArt(const Ref<ui::Image>& target, const std::string& art);
/// For a layout: the hidden picture layer that covers a widget, for its theme's picture.
Ref<ui::Image> ThemeArt(NodeArg parent);

}  // namespace vintral
