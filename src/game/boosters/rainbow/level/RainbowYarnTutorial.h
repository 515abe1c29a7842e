#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// The overlay of the level that teaches the rainbow yarn: a message at its start, and later a prompt to tap the meter.
class RainbowYarnTutorial final : public Component {
public:
    /// The prompt comes when this many bobbins of the level have been completed.
    static constexpr int CompletedBobbinsAtPrompt = 8;

    static Ref<RainbowYarnTutorial> Build(Node& parent);
    static bool IsTutorialLevel();

    void OpenLevelStartTutorial();
    void CloseLevelStartTutorial();

    /// Fills the meter, and holds the board until that is tapped.
    void Open();
    void Close();
    /// Takes the prompt down, if it is up, although the yarn has not been used.
    void Abandon();

private:
    void PointAtMeter();
    void SetFalseTouchHandlerSetShouldUpdateWork();
    Tween Fade(float alpha);

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<Node> levelStartMessage;
    Ref<Node> tapMessage;
    bool _isPrompting = false;
    Tween _fade;
};

}  // namespace vintral
