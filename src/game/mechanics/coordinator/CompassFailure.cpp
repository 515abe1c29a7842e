/*
 * Decides whether a level with compasses has run out of moves, and starts the failure effect if
 * so. A request waits a short time, then AreCompassesStuck looks at the board, the compasses and,
 * for each knot handler, the bobbins in the slots. One handler that can still go on is enough to
 * keep play alive.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {
namespace {

/// Long enough for a rope that is about to start to have started.
constexpr float CompassCheckSeconds = 0.21f;

// A bobbin whose id matches an unlocked front knot takes it while it has a rope free. Half
// bobbins, full ones and those without a match count only if
// GetActiveKnotRopeCountForFailureControl is above zero, so knots already on their way still hold
// failure back.
bool WillTakeKnots(const BobbinParent& bobbin, const KnotHandler& fabric) {
    const BobbinModel& model = *bobbin.GetBobbinModel();
    const bool matchesFront = fabric.GetFirstKnotId() == bobbin.GetBobbinId() && !fabric.GetFirstKnotsParentIsLocked();
    if (matchesFront && !model.GetAreAllRopesFull() && !bobbin.GetIsHalfBobbin()) {
        return !(bobbin.GetIsMergeBobbin() && model.GetAreMergeBobbinAllRopesFull());
    }
    return model.GetActiveKnotRopeCountForFailureControl() > 0;
}

bool KeepsPlayGoing(const Ref<KnotHandler>& fabric) {
    return fabric->GetIsContinue() || std::ranges::any_of(SlotManager::Instance()->GetSlots(), [&](const auto& slot) {
               return slot->GetBobbinParent() && WillTakeKnots(*slot->GetBobbinParent(), *fabric);
           });
}

}  // namespace

// The cheap tests come first, and the walk over handlers and slots is reached only when no bobbin
// can be touched.
bool LevelMechanicManager::AreCompassesStuck() const {
    const BobbinManager& bobbins = *BobbinManager::Instance();
    if (_activeCompassParentsCount < 1 || bobbins.GetTouchableBobbinCount() > 0) return false;
    if (bobbins.GetAllActiveBobbinParents().empty() || !DoesAnyCompassHoldABobbin()) return false;
    return std::ranges::none_of(KnotManager::Instance()->GetKnotHandlers(), KeepsPlayGoing);
}

void LevelMechanicManager::FailureControlForCompassParent() {
    // Dropping the earlier call restarts the wait, so a burst of requests ends in one check, 0.21
    // seconds after the last.
    CancelFailureControlForCompassParentInvoke();
    CallAfter(CompassCheckSeconds, &LevelMechanicManager::FailureControlForCompassParentInvoke);
}

void LevelMechanicManager::CancelFailureControlForCompassParentInvoke() {
    CancelCalls(&LevelMechanicManager::FailureControlForCompassParentInvoke);
}

void LevelMechanicManager::FailureControlForCompassParentInvoke() {
    FailureManager& failure = *FailureManager::Instance();
    if (failure.GetIsFailureEffectStarted() || !AreCompassesStuck()) return;
    SlotManager::Instance()->SetIsCompassFailure(true);
    failure.FailureEffect();
}

// Sets only the flag, with no wait and no failure effect.
void LevelMechanicManager::FailureControlForCompassParentForReviveTime() {
    if (AreCompassesStuck()) SlotManager::Instance()->SetIsCompassFailure(true);
}

}  // namespace vintral
