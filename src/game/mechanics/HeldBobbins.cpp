/*
 * Takes one bobbin per colour from the mechanic manager, makes it a disabled wicker bobbin and
 * hangs it on the holder, in the order of `colors`.
 */
#include "game/mechanics/HeldBobbins.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

std::vector<Ref<BobbinParent>> MakeHeldBobbins(const std::vector<BobbinColor>& colors, Node& holder) {
    std::vector<Ref<BobbinParent>> held;
    for (const BobbinColor color : colors) {
        const Ref<BobbinParent> bobbin = LevelMechanicManager::Instance()->GetBobbinParent();
        bobbin->GetBobbinModel()->SetWickerBobbin(true);
        bobbin->SetDisableMode(static_cast<int>(color));
        bobbin->node.SetParent(holder);
        // Set after the parent, so that zero means the holder's own origin.
        bobbin->node.SetLocalPosition({});
        held.push_back(bobbin);
    }
    return held;
}

}  // namespace vintral
