/*
 * Plays the two covers of the game scene. Activating the node leads to OnStart, which runs the
 * first-launch cover unless ShowLogoCover has set _skipStart. The daily puzzle goes through
 * ShowLogoCover both ways, and the launch and closing covers end in Hide.
 */
#include "game/foundation/startup/GameLoading.h"

#include "engine/audio/Audio.h"
#include "game/menus/UserInterface.h"

namespace vintral {
namespace {

constexpr float LogoFadeSeconds = 0.25f;

}  // namespace

void GameLoading::OnCreate() {
    _splash.ApplyRemoteSplashSprite();
}

void GameLoading::OnStart() {
    // Reading the flag also clears it, so one logo cover excuses only one start.
    if (!std::exchange(*_skipStart, false)) StartRoutine(CoverFirstLaunch());
}

Routine GameLoading::CoverFirstLaunch() {
    Audio::SetPaused(true);
    co_await Seconds(0.25f);
    co_await Seconds(0.06f);
    Audio::SetPaused(false);

    // The first screen is set up before the fade starts: setting it up completes every running tween.
    if (const auto screens = UserInterface::Instance()) screens->InitializeUI();
    // Input is let through before the fade, so the screen below can be used while the splash is
    // still fading.
    splashCanvasGroup->blocksInput = false;
    tween::Fade(splashCanvasGroup, 0, 0.15f).Delayed(0.25f).Eased(Ease::Linear).OnComplete([this] { Hide(); });
}

void GameLoading::OpenForDailyPuzzle() {
    ShowLogoCover(0);
    tween::Fade(logo, 1, LogoFadeSeconds).Eased(Ease::InOutSine);
}

void GameLoading::CloseForDailyPuzzle() {
    ShowLogoCover(1);
    tween::Sequence(this)
        .Append(tween::Fade(logo, 0, LogoFadeSeconds).Eased(Ease::InOutSine))
        .Append(tween::Fade(splashImage, 0, 0.1f).Eased(Ease::InOutSine))
        .OnComplete([this] { Hide(); });
}

void GameLoading::ShowLogoCover(float logoAlpha) {
    // Set before the node is activated below, because the start that follows reads it.
    _skipStart = true;
    splashImage->color = colors::White;
    logo->color = colors::White.WithAlpha(logoAlpha);
    splashCanvasGroup->node.SetActive(false);
    canvasGroup->node.SetActive(true);
    node.SetActive(true);
}

void GameLoading::Hide() {
    node.SetActive(false);
}

}  // namespace vintral
