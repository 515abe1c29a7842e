#pragma once

#include "game/Game.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The padlock that stands in for a booster's button until its level.
class BoosterUnlockParent final : public Component {
public:
    static Ref<BoosterUnlockParent> Build(Node& parent);

    void Init(int level, ui::Button& boosterButton);
    void CloseUnlocked(ui::Button& boosterButton);

private:
    Ref<ui::Text> levelText;
};

}  // namespace vintral
