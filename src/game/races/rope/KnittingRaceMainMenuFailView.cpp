/*
 * Dresses the shared stage-lost screen in the rope race's look and message, and routes the base's
 * OpenStagePopup call to the popup handed over at build time.
 */
#include "game/races/rope/KnittingRaceMainMenuFailView.h"

#include "game/races/rope/KnittingRaceLook.h"
#include "game/races/rope/KnittingRacePopup.h"

namespace vintral {

Ref<KnittingRaceMainMenuFailView> KnittingRaceMainMenuFailView::Build(Node& parent, Ref<KnittingRacePopup> popup) {
    return Assemble<KnittingRaceMainMenuFailView>(
        parent, "KnittingRaceMainMenuFailView", [&](KnittingRaceMainMenuFailView& self, Node& screen) {
            self.knittingRacePopup = popup;
            self.Lay(screen, KnittingRaceLook(), "Another player reached the chest first. Race again with new rivals!");
        });
}

void KnittingRaceMainMenuFailView::OpenStagePopup() {
    // Without a popup the call does nothing.
    if (knittingRacePopup) knittingRacePopup->Open();
}

}  // namespace vintral
