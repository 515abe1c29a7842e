/*
 * Keeps the knot total of a spool in its slot and the number of ropes still winding onto it.
 * IncreaseCurrentOpenRopeValue has to come before OpenBobbinRopes, which takes its speed from the
 * number of active ropes. Stop then counts the ropes down, and the last one either completes the
 * bobbin or lets it idle.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/BobbinRopeControl.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/foundation/config/LocalRemoteManager.h"

namespace vintral {
namespace {

constexpr float RainbowWindingSpeed = 10;

}  // namespace

void BobbinModel::IncreaseCurrentOpenRopeValue(int knotsCount, bool isMerging) {
    _currentOpenRopeValue += knotsCount;
    _targetSlot->SetCurrentOpenRopeValue(_currentOpenRopeValue);
    // Full is decided when the rope starts. With a limit of 60, 40 knots plus a rope of 20 close
    // the bobbin to further ropes while that rope is still winding.
    if (_currentOpenRopeValue >= LocalRemoteManager::Instance()->bobbinRopeCount) {
        _bobbinParent->SetIsAvailable(false);
        _areAllRopesFull = true;
    }
    // A merge bobbin is also measured against its own capacity, which SetMergeBobbin sets apart
    // from the configured rope count.
    if (_bobbinParent->GetIsMergeBobbin() && _currentOpenRopeValue >= _maxRopeCount) _mergeBobbinAreAllRopesFull = true;

    if (isMerging) {
        // A merge starts no rope of its own, so nothing is left for Stop to count down.
        SetZeroActiveKnotRopeValue();
    } else {
        IncreaseActiveKnotRopeValue();
    }
}

void BobbinModel::IncreaseActiveKnotRopeValue() {
    ++_activeKnotRopeCount;
    ++_activeKnotRopeCountForFailureControl;
}

void BobbinModel::SetZeroActiveKnotRopeValue() {
    _activeKnotRopeCount = 0;
    _activeKnotRopeCountForFailureControl = 0;
}

void BobbinModel::DecreaseActiveKnotRopeValue() {
    --_activeKnotRopeCount;
    // Winding slows as ropes finish: going from three active ropes to two sets the speed to 2.
    bobbinRopeControl->SetMovementSpeed(static_cast<float>(_activeKnotRopeCount));
}

void BobbinModel::OpenBobbinRopes(int targetKnotsCount) {
    Wind(targetKnotsCount, static_cast<float>(_activeKnotRopeCount));
}

void BobbinModel::OpenBobbinRopesForRainbowYarn(int targetKnotsCount) {
    Wind(targetKnotsCount, RainbowWindingSpeed);
}

void BobbinModel::Wind(int knotsCount, float speed) {
    // The windings are created once; later ropes only extend them.
    if (_isInitialized) {
        bobbinRopeControl->UpdateExternalObjects(knotsCount);
    } else {
        bobbinRopeControl->Initialize(knotsCount);
    }
    bobbinRopeControl->SetMovementSpeed(speed);
    _isInitialized = true;
}

void BobbinModel::EditedForMergingBobbinRopes() {
    bobbinRopeControl->UpdateRopesForMerging(_currentOpenRopeValue);
    // Otherwise its first rope of its own would start the windings from nothing again.
    if (_currentOpenRopeValue > 0) _isInitialized = true;
}

void BobbinModel::Stop() {
    DecreaseActiveKnotRopeValue();
    // With two ropes active, the first call takes the count to 1 and ends here; the second does
    // the rest.
    if (_activeKnotRopeCount > 0) return;

    StopAllRoutines();
    _bobbinParent->SetIsAvailable(true);
    const Ref<BobbinMovement> movement = _bobbinParent->GetBobbinMovement();
    movement->KillRotate(true);
    if (_areAllRopesFull) {
        CompletedTime();
    } else if (_targetSlot->GetIsTouchableSlot()) {
        movement->CenterPointAnimateControl(true);
    }
}

void BobbinModel::CompletedTime() {
    const Ref<Slot> slot = _targetSlot;
    slot->GetSlotBar()->Close();
    // The slot lets go of the bobbin before the completion effect starts, and the effect is still
    // told which slot it was.
    slot->SetBobbinParent(nullptr, _bobbinParent->GetIsDoubleBobbin(), _bobbinParent->GetLayeredBobbinsCount());
    _bobbinParent->CompletedEffect(slot);
}

}  // namespace vintral
