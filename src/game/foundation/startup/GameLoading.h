#pragma once

#include "game/foundation/startup/Splash.h"

namespace vintral {

/// Covers the game scene: with the splash while it is built for the first time after launch, and with the logo on the
/// way into and out of the daily puzzle.
class GameLoading final : public Component {
public:
    /// It is built inactive. Activating its node plays the first-launch cover.
    static Ref<GameLoading> Build(Node& parent);

    void OpenForDailyPuzzle();
    void CloseForDailyPuzzle();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CoverFirstLaunch();
    void ShowLogoCover(float logoAlpha);
    void Hide();

    /// The next start belongs to the logo cover, not to the launch.
    static inline Static<bool> _skipStart{false};

    Splash _splash;
    Ref<ui::CanvasGroup> splashCanvasGroup;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Graphic> splashImage;
    Ref<ui::Image> logo;
};

}  // namespace vintral
