// Waiting for the main menu, and getting popups out of the way.

#include "engine/ui/Canvas.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/popups/framework/PopUpBase.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"
#include "playtest/Sight.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

/// Longer than the pause between two popups of a landing.
constexpr double QuietSeconds = 1.5;
constexpr int MostPresses = 40;

bool IsAnyPopupOpen() {
    const auto rewards = RewardUIManager::Instance();
    return (rewards && rewards->IsAnyOpen()) ||
           std::ranges::any_of(Scenes::FindAll<PopUpBase>(), [](const auto& popup) { return popup->IsOpen(); });
}

/// Whatever can be pressed while a popup is open belongs to the topmost one.
std::optional<Pressable> WayOut() {
    for (const char* name : {"exitButton", "continueButton"}) {
        if (const auto button = FindPressable(name)) return button;
    }
    const std::vector<Pressable> buttons = PressableButtons();
    return buttons.empty() ? std::nullopt : std::optional(buttons.back());
}

const Command untilMenu("until menu", [](Playtest& play, Args&) { play.Until("the main menu", CanPressPlay); });

const Command dismiss("dismiss", [](Playtest& play, Args&) {
    for (int presses = 0; play.TryUntil(IsAnyPopupOpen, QuietSeconds); ++presses) {
        if (presses == MostPresses) Fail("a popup is still open after {} presses", MostPresses);
        play.Wait(0.6);
        if (!IsAnyPopupOpen()) continue;
        const std::optional<Pressable> way = WayOut();
        play.Tap(way ? way->pixel : ui::CanvasToScreen({}));
        play.Wait(0.4);
    }
});

}  // namespace
}  // namespace playtest
