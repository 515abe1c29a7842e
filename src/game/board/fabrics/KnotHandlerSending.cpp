// Counting the knots that a bobbin may take, and sending them to it.

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/ropes/KnotRope.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {
namespace {

// Out-of-turn takes pass over locked and garage rows instead of stopping at them.
bool CanBePulledFrom(const KnotsParent& row) {
    return !row.GetIsLocked() && !row.GetIsGarageMode();
}

bool IsOutOfView(const KnotsParent& row) {
    return !row.node.ActiveSelf();
}

}  // namespace

// Stops at the first knot that is reserved, locked or of another colour: a front of 4, 4, 4, 2, 4
// gives a bobbin of colour 4 a count of 3, and a reserved front knot gives 0.
void KnotHandler::CalculateActiveKnotCount(Ref<BobbinParent> bobbinParent) {
    currentTakeCount = 0;
    _activeKnotsCount = 0;
    const int bobbinId = bobbinParent->GetBobbinId();
    for (const Ref<Knot>& knot : _listOfAllKnots) {
        if (!knot->GetIsAvailable() || knot->GetKnotsParent()->GetIsLocked() || knot->GetKnotId() != bobbinId) break;
        ++_activeKnotsCount;
    }
}

int KnotHandler::CalculateActiveKnotCountWithForce(Ref<BobbinParent> bobbinParent, bool isSetLastIndexZero,
                                                   bool isForce) {
    return CountRun(bobbinParent->GetBobbinId(), isSetLastIndexZero, isForce, CanBePulledFrom);
}

int KnotHandler::CalculateRainbowFabric(int knotId, bool isSetLastIndexZero, bool isForce) {
    return CountRun(knotId, isSetLastIndexZero, isForce, IsOutOfView);
}

// Repeated calls add up. For colour 4 in 4, 4, 2, 4 a restart returns 2 and leaves _lastKnotIndex
// at 1; the next call starts at 2, passes the other colour and returns 3, the total so far and not
// the length of the new run. With isForce the first call already returns 3. The forced and the
// rainbow counts share this state, so switching from one to the other needs a restart.
int KnotHandler::CountRun(int knotId, bool restart, bool isForce, bool (*inReach)(const KnotsParent&)) {
    if (restart) {
        _lastKnotIndex = _activeKnotsCount = currentTakeCount = 0;
    } else {
        ++_lastKnotIndex;
    }
    bool inRun = false;
    for (int i = _lastKnotIndex; i < Count(_listOfAllKnots); ++i) {
        const Knot& knot = *_listOfAllKnots[i];
        // Knots out of reach neither count nor end the run, so a locked row between two matching
        // ones does not split it.
        if (!knot.GetIsAvailable() || !inReach(*knot.GetKnotsParent())) continue;
        if (knot.GetKnotId() == knotId) {
            inRun = true;
            ++_activeKnotsCount;
            _targetKnotFirstIndex = _lastKnotIndex = i;
        } else if (inRun && !isForce) {
            break;
        }
    }
    return _activeKnotsCount;
}

// Keeps a result above zero and returns it without counting again. Locks are not looked at, unlike
// in CalculateActiveKnotCount; an empty fabric gives 0 and is counted anew on the next call.
int KnotHandler::GetCalculateActiveKnotCount() {
    if (_activeCount != 0) return _activeCount;
    const int frontId = GetFirstKnotId();
    for (const Ref<Knot>& knot : _listOfAllKnots) {
        if (!knot->GetIsAvailable() || knot->GetKnotId() != frontId) break;
        ++_activeCount;
    }
    return _activeCount;
}

void KnotHandler::MoveWithTarget(int targetCount, Ref<BobbinParent> bobbinParent, bool isLastRope) {
    const bool instant = RemoteManager::Instance()->instantModeEnabled;
    const int filled = bobbinParent->GetBobbinModel()->GetCurrentOpenRopeValue();
    if (instant && filled >= LocalRemoteManager::Instance()->bobbinRopeCount) return;
    if (targetCount < 1 || _listOfAllKnots.empty() || !_listOfAllKnots.front()->GetIsAvailable()) return;

    // Colours and locks are not checked here, so targetCount has to come from a count of the front
    // run. Asking for 9 when 6 are left takes 6.
    KnotList knots(_listOfAllKnots.begin(), _listOfAllKnots.begin() + std::min(targetCount, Count(_listOfAllKnots)));
    // Reserved before they are sent, so that CalculateActiveKnotCount stops at these knots while
    // they are still in the list.
    for (const Ref<Knot>& knot : knots) knot->SetIsAvailable(false);
    if (!instant) return SendAlongRope(std::move(knots), bobbinParent);

    _isContinue = true;
    KnotRopeManager::Instance()->GetAvailableKnotRope()->InstantMove(bobbinParent, std::move(knots), this, isLastRope);
}

void KnotHandler::MoveWithForceTarget(int targetCount, Ref<BobbinParent> bobbinParent) {
    SendAlongRope(ReserveOutOfTurn(targetCount, bobbinParent->GetBobbinId(), From::Front), bobbinParent);
}

void KnotHandler::MoveWithForceTargetForReverse(int targetCount, Ref<BobbinParent> bobbinParent) {
    SendAlongRope(ReserveOutOfTurn(targetCount, bobbinParent->GetBobbinId(), From::Back), bobbinParent);
}

void KnotHandler::MoveWithForceTargetForRainbowYarn(int targetCount, Ref<BobbinParent> bobbinParent) {
    KnotList knots = ReserveOutOfTurn(targetCount, bobbinParent->GetBobbinId(), From::Back);
    if (knots.empty()) return;
    // Adds the number reserved, which can be less than targetCount.
    bobbinParent->GetBobbinModel()->IncreaseCurrentOpenRopeValue(Count(knots), false);
    bobbinParent->GetBobbinModel()->OpenBobbinRopesForRainbowYarn(Count(knots));
    StartRoutine(DeliverRainbowYarn(std::move(knots), bobbinParent));
}

KnotList KnotHandler::ReserveOutOfTurn(int targetCount, int knotId, From end) {
    KnotList reserved;
    const int count = Count(_listOfAllKnots);
    for (int i = 0; i < count && Count(reserved) < targetCount; ++i) {
        // From the back, i = 0 of ten knots is index 9, so the result is listed hindmost first.
        Knot& knot = *_listOfAllKnots[end == From::Front ? i : count - 1 - i];
        if (!knot.GetIsAvailable() || knot.GetKnotId() != knotId || !CanBePulledFrom(*knot.GetKnotsParent())) continue;
        knot.SetIsAvailable(false);
        knot.GetKnotsParent()->SetYValue();
        reserved.push_back(knot);
    }
    return reserved;
}

void KnotHandler::SendAlongRope(KnotList knots, Ref<BobbinParent> bobbinParent) {
    if (knots.empty()) return;
    _isContinue = true;
    KnotRopeManager::Instance()->GetAvailableKnotRope()->Move(bobbinParent, std::move(knots), this);
}

// Both parameters are taken by value because the routine outlives the call that starts it.
// Everything up to the wait runs in one stretch, so the slot bar has counted all the knots before
// the bobbin is marked completed; the model stops after SettleSeconds.
Routine KnotHandler::DeliverRainbowYarn(KnotList knots, Ref<BobbinParent> bobbinParent) {
    for (const Ref<Knot>& knot : knots) {
        knot->DisableKnot();
        bobbinParent->GetTargetSlot()->GetSlotBar()->IncreaseKnotCount(true);
        if (knot->GetKnotsParent()->isRainbowFabric) knot->GetKnotsParent()->OpenRainbowFabric();
    }
    bobbinParent->SetCompleted();
    bobbinParent->GetBobbinModel()->DecreaseActiveKnotRopeCountForFailureControl();
    co_await Seconds(KnotRope::SettleSeconds);
    bobbinParent->GetBobbinModel()->Stop();
}

}  // namespace vintral
