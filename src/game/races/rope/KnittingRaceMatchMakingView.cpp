#include "game/races/rope/KnittingRaceMatchMakingView.h"

#include "game/races/rope/KnittingRaceLook.h"
#include "game/races/rope/KnittingRaceManager.h"

namespace vintral {

Ref<KnittingRaceMatchMakingView> KnittingRaceMatchMakingView::Build(Node& parent) {
    return Assemble<KnittingRaceMatchMakingView>(
        parent, "KnittingRaceMatchMaking",
        [](KnittingRaceMatchMakingView& self, Node& screen) { self.Lay(screen, KnittingRaceLook()); });
}

int KnittingRaceMatchMakingView::CurrentStageId() const {
    const Ref<KnittingRaceManager> race = KnittingRaceManager::Instance();
    return race ? race->CurrentStageId() : -1;
}

void KnittingRaceMatchMakingView::OpenRunView() {
    // TODO(races): open the run view for its first opening, once it is built.
}

}  // namespace vintral
