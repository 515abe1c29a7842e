/*
 * Switches Play and the menu's blocker in opposite senses, so that a locked Play goes with a
 * covered menu, and skips parts that are absent.
 */
#include "game/landing/MainMenuLandingContext.h"

#include "game/menus/home/PlayButton.h"

namespace vintral {

void MainMenuLandingContext::SetPlayInteractable(bool interactable) const {
    if (!PlayButton) return;
    PlayButton->ActivatePlayButton(interactable);
    SetUIBlockerActive(!interactable);
}

void MainMenuLandingContext::SetUIBlockerActive(bool active) const {
    if (MainCanvasUIBlocker) MainCanvasUIBlocker->SetActive(active);
}

}  // namespace vintral
