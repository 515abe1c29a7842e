#pragma once

#include "game/Game.h"
#include "game/kit/Widget.h"
#include "game/levels/format/LevelFile.h"

namespace engine::ui {
class Button;
}

namespace vintral {

/// The footage panel that loads one of the showcase levels in place of the player's, until it is switched off.
class CreativeSpecialLevels final : public Component {
public:
    static Ref<CreativeSpecialLevels> Build(NodeArg parent);

    void PlaySpecialOne() { PlaySpecial(0); }
    void PlaySpecialTwo() { PlaySpecial(1); }
    void PlaySpecialThree() { PlaySpecial(2); }
    void PlaySpecialFour() { PlaySpecial(3); }
    void PlaySpecialFive() { PlaySpecial(4); }
    void PlaySpecialSix() { PlaySpecial(5); }
    void PlaySpecialSeven() { PlaySpecial(6); }
    void PlaySpecialEight() { PlaySpecial(7); }
    void PlaySpecialNine() { PlaySpecial(8); }
    void PlaySpecialTen() { PlaySpecial(9); }
    void PlaySpecialEleven() { PlaySpecial(10); }
    /// Back to the player's own levels.
    void ActivateSpecialLevelSetNull();

    /// One for each showcase level, in order.
    std::vector<Ref<ui::Button>> levelButtons;
    Ref<ui::Button> normalLevelsBtn;

private:
    void OnStart() override;
    static void PlaySpecial(int index);
};

}  // namespace vintral
