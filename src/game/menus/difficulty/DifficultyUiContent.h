#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// Marks a button or header of a hard, very hard or extreme level: it takes the difficulty's colour and gets a tag.
class DifficultyUiContent final : public Component {
public:
    /// Inactive, in the middle of `parent`. `surface` is the kit widget to recolour, and may be unset.
    static Ref<DifficultyUiContent> Build(Node& parent, Ref<Node> surface, Vec2 tagSize = {300, 76});

    /// False, and nothing changes, on a normal level.
    bool InitializeDifficultyUI(bool shouldOpenDifficultyPopUp);
    void MoveUp();
    void Close();
    void OpenForInGame(bool shouldOpenPopUp);
    void CloseForInGame();
    /// The difficulty's icon has landed here. No effect marks that at present.
    void ShowDifficultyEffect(int /*difficultyIndex*/) {}

    Ref<Node> contentTransform;
    Ref<ui::CanvasGroup> canvasGroup;
    /// Where MoveUp takes the tag.
    float targetAnchorY = 0;
    int currentDifficulty = 0;

private:
    void FadeIn();

    Ref<Node> playButton;
    Ref<Node> hardTagObject;
    Ref<Node> veryHardTagObject;
    Ref<Node> extremeTagObject;
    bool _isActive = false;
};

}  // namespace vintral
