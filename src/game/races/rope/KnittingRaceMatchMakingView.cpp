/*
 * Hooks the shared matchmaking screen up to the rope race. Build lays it out with this race's
 * look, and the two overrides supply the current stage and the run view to open next.
 */
#include "game/races/rope/KnittingRaceMatchMakingView.h"

#include "game/races/rope/KnittingRaceLook.h"
#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/rope/KnittingRaceRunView.h"

namespace vintral {

Ref<KnittingRaceMatchMakingView> KnittingRaceMatchMakingView::Build(Node& parent) {
    return Assemble<KnittingRaceMatchMakingView>(
        parent, "KnittingRaceMatchMaking",
        [](KnittingRaceMatchMakingView& self, Node& screen) { self.Lay(screen, KnittingRaceLook()); });
}

int KnittingRaceMatchMakingView::CurrentStageId() const {
    const Ref<KnittingRaceManager> race = KnittingRaceManager::Instance();
    // Without a race manager the stage id is -1.
    return race ? race->CurrentStageId() : -1;
}

void KnittingRaceMatchMakingView::OpenRunView() {
    if (knittingRaceRunView) knittingRaceRunView->Open(true);
}

}  // namespace vintral
