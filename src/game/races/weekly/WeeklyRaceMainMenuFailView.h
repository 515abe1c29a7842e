#pragma once

#include "game/Game.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace vintral {

struct WeeklyRaceLook;

/// The full screen that says a weekly stage was lost, after the run view's "Continue". It takes taps only once it has
/// faded in and bounced; a tap closes it and opens the stage popup, where the stage can be started again.
class WeeklyRaceMainMenuFailView : public Component {
public:
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    void OnFullScreenClicked();

    Ref<ui::CanvasGroup> rootCanvasGroup;
    Ref<Node> mainPanel;
    Ref<ui::Button> fullScreenButton;
    float fadeInDuration = 0.25f;
    float scaleUpDuration = 0.18f;
    float scaleDownDuration = 0.16f;
    float scaleTarget = 1.1f;
    Ease scaleUpEase = Ease::OutBack;
    Ease scaleDownEase = Ease::InOutSine;

protected:
    /// The race's stage popup, when it has one.
    virtual void OpenStagePopup() = 0;
    void Lay(Node& screen, const WeeklyRaceLook& look, std::string message);

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool _isOpen = false;
    Sequence _openTween;
};

}  // namespace vintral
