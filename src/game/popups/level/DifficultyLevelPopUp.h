#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace vintral {

class DifficultyTag;
class DifficultyUiContent;

/// Announces a hard, very hard or extreme level (index 1 to 3), then flies its icon onto the level's header.
class DifficultyLevelPopUp final : public PopUpBase {
public:
    static Ref<DifficultyLevelPopUp> Build(Node& parent);

    using PopUpBase::Open;
    /// It closes by itself.
    void Open(int index, Ref<DifficultyUiContent> difficultyUiContent);
    void Close() override;
    /// Puts the icon straight onto the header.
    void OpenDifficultyIconOnly(int index, Ref<DifficultyUiContent> difficultyUiContent);

private:
    void Choose(int index, Ref<DifficultyUiContent> difficultyUiContent);
    void FlyIconToHeader();
    void ShowDifficultyEffect();

    std::vector<Ref<DifficultyTag>> tags;
    std::vector<Ref<Node>> icons;
    Ref<DifficultyTag> _currentTag;
    Ref<Node> _currentIcon;
    Ref<DifficultyUiContent> _difficultyUiContent;
};

}  // namespace vintral
