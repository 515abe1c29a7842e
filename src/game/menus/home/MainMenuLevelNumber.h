#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

class DifficultyIcon;

/// One coming level on the home screen's path, in the colour of its difficulty.
class MainMenuLevelNumber final : public Component {
public:
    /// The playable one is the next level: it is larger, and leaves the difficulty's icon out.
    static Ref<MainMenuLevelNumber> Build(Node& parent, bool isPlayableLevel);

    void Open(int levelNumber, int jsonId, bool skipAnim);
    void Close();
    /// Pulses until it is disabled.
    void StartAnimateCoroutine();

private:
    void OnDisable() override;
    void ShowDifficulty(int jsonId);
    void ResetScale();

    Ref<ui::CanvasGroup> levelCanvasGroup;
    Ref<ui::Text> levelLabel;
    Ref<Node> difficultyCircleImage;
    Ref<DifficultyIcon> hardDifficultyIcon;
    Ref<DifficultyIcon> veryHardDifficultyIcon;
    Ref<DifficultyIcon> extremeDifficultyIcon;
    bool isPlayableLevel = false;
    bool _isAnimating = false;
    Tween _scaleTween;
};

}  // namespace vintral
