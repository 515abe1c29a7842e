#pragma once

#include "game/Game.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class DifficultyUiContent;

/// The header of a level. Opening it also starts the level's introductions, which end by giving the board its input.
class LevelNumberBar final : public Component {
public:
    static Ref<LevelNumberBar> Build(Node& parent);

    /// 0 while the next hard level is to be announced by its popup; 1 once one has been since the last main menu.
    static int ControlHardOrVeryHardUiAnimation();
    static void SetControlHardOrVeryHardUiAnimation(int value);

    void Open();
    void Close();
    /// Starts the magic needles, once, when no popup of the level's start is up.
    void MagicNeedleControl();
    void OpenDifficultyContentEffect(int difficultyIndex);

private:
    void PrepareMagicNeedles();
    void DifficultyContentControl();
    void RainbowYarnLevelStartTutorialControl();

    Ref<ui::Text> levelNumberTxt;
    Ref<DifficultyUiContent> difficultyUiContent;
    bool shouldOpenDifficultyPopUp = true;
    bool _magicNeedleControlIsActive = false;
};

}  // namespace vintral
