#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class DifficultyUiContent;

/// Shows the next level's number and difficulty before it starts. No screen leads to it.
class PreGamePopUp final : public PopUpBase {
public:
    static Ref<PreGamePopUp> Build(Node& parent);

    void Open() override;

private:
    void PlayPressed();
    void PlayLevel();
    void ExitPressed();

    Ref<ui::Text> levelTxt;
    Ref<DifficultyUiContent> difficultyUiContent;
    Ref<Node> selectBoosterTxt;
};

}  // namespace vintral
