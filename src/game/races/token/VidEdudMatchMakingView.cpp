/*
 * Gives the shared matchmaking screen the token race's look, the id of its current stage and the
 * run view that it opens.
 */
#include "game/races/token/VidEdudMatchMakingView.h"

#include "game/races/token/VidEdudLook.h"
#include "game/races/token/VidEdudManager.h"
#include "game/races/token/VidEdudRunView.h"

namespace vintral {

Ref<VidEdudMatchMakingView> VidEdudMatchMakingView::Build(Node& parent) {
    return Assemble<VidEdudMatchMakingView>(
        parent, "VidEdudMatchMaking",
        [](VidEdudMatchMakingView& self, Node& screen) { self.Lay(screen, VidEdudLook()); });
}

int VidEdudMatchMakingView::CurrentStageId() const {
    const Ref<VidEdudManager> race = VidEdudManager::Instance();
    // Without a race manager the stage id is -1.
    return race ? race->CurrentStageId() : -1;
}

void VidEdudMatchMakingView::OpenRunView() {
    // Nothing opens while no run view is set.
    if (vidEdudRunView) vidEdudRunView->Open(true);
}

}  // namespace vintral
