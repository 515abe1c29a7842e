/*
 * Builds the popup that offers a restart once the daily board is stuck, and ties its exit and
 * retry buttons to the manager's handlers.
 */
#include "game/daily/screens/DailyFailureManager.h"
#include "game/kit/Kit.h"

namespace vintral::DailyPuzzleSystem {

Ref<DailyFailureManager> DailyFailureManager::Build(Node& parent) {
    return Assemble<DailyFailureManager>(parent, "DailyFailureManager", [](DailyFailureManager& self, Node& root) {
        const kit::Popup popup(root, "Out of Moves", {.ribbon = kit::Danger});
        // The root is what gets switched on and off, while the popup inside it fades and bobs over
        // its own dim.
        self.motion = {root, popup, popup, popup.Dim()};
        self.exitButton = popup.Exit().OnClick(self, &DailyFailureManager::OnExitPressed);
        kit::Icon(kit::Well(popup, {kit::PopupInnerWidth, 360}, kit::Frame), "🧵", 250);
        kit::Label(popup, "The picture is stuck. Watch a video to knit it again from the start");
        self.tryAgainButton = kit::IconTextButton(popup, "tryAgainButton", "video", "Try Again", kit::Neutral)
                                  .OnClick(self, &DailyFailureManager::OnTryAgainPressed);
    });
}

}  // namespace vintral::DailyPuzzleSystem
