/*
 * Sets up the token race's lost-stage screen on the shared weekly fail view and leads the player
 * from it to the stage popup given at build time.
 */
#include "game/races/token/VidEdudMainMenuFailView.h"

#include "game/races/token/VidEdudLook.h"
#include "game/races/token/VidEdudPopup.h"

namespace vintral {

Ref<VidEdudMainMenuFailView> VidEdudMainMenuFailView::Build(Node& parent, Ref<VidEdudPopup> popup) {
    return Assemble<VidEdudMainMenuFailView>(
        parent, "VidEdudMainMenuFailView", [&](VidEdudMainMenuFailView& self, Node& screen) {
            self.vidEdudPopup = popup;
            self.Lay(screen, VidEdudLook(), "Another player collected more tokens in time. Try again with new rivals!");
        });
}

void VidEdudMainMenuFailView::OpenStagePopup() {
    // A screen built with a null popup ignores the request.
    if (vidEdudPopup) vidEdudPopup->Open();
}

}  // namespace vintral
