#pragma once

#include <string>

#include "game/Game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

struct BattlePassThemeData;

/// The pass's button before its level: it names the level that opens it.
class BattlePassLockedButtonController final : public Component {
public:
    void SetLockedText(const std::string& text);
    void ApplyTheme(const BattlePassThemeData* theme);

    Ref<ui::Text> lockedText;
    Ref<ui::Image> backgroundImage;
    Ref<ui::Image> buttonIcon;
};

}  // namespace vintral
