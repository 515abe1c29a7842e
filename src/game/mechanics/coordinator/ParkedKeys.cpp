/*
 * Parks keys whose lock cannot be opened yet, and delivers them when their row comes to the front.
 * Parking hands out spots in a circle. PendingKeyModelsControl starts a delivery routine that runs
 * over several frames, and keys arriving meanwhile go to a waiting list. The routine merges that
 * list back when it ends.
 */
#include "game/board/fabrics/KnotManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"

namespace vintral {
namespace {

constexpr float SecondsBetweenKeys = 0.2f;

void MoveAll(std::vector<Ref<KeyModel>>& from, std::vector<Ref<KeyModel>>& to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

}  // namespace

void LevelMechanicManager::AddPendingKeyModel(Ref<KeyModel> keyModel, Ref<KnotsParent> lockedKnotsParent) {
    (_isPendingKeyCheckActive ? waitingPendingKeyModels : pendingKeyModels).push_back(keyModel);
    Park(keyModel, lockedKnotsParent);
}

// The key gets a spot and is counted, but joins neither list, so this call alone does not make a
// routine deliver it.
void LevelMechanicManager::KeyModelMovePendingPosForBrokenBox(Ref<KeyModel> keyModel) {
    Park(keyModel, nullptr);
}

void LevelMechanicManager::Park(Ref<KeyModel> keyModel, Ref<KnotsParent> lockedKnotsParent) {
    // The index must be within the list, as at() throws otherwise. With more keys than spots, the
    // index wraps and spots are used again.
    keyModel->MovePendingPos(pendingKeyModelsTransforms.at(_pendingKeyModelsTransformIndex), lockedKnotsParent);
    StepParkingSpot(1);
    ++_pendingKeyModelsCount;
}

void LevelMechanicManager::StepParkingSpot(int steps) {
    const int spots = Count(pendingKeyModelsTransforms);
    // Adding spots keeps a step of -1 from going negative: with 5 spots, index 0 goes to (0 - 1 +
    // 5) % 5 = 4, and index 4 with +1 goes to 0. At least one spot is needed, or this divides by
    // zero.
    _pendingKeyModelsTransformIndex = (_pendingKeyModelsTransformIndex + steps + spots) % spots;
}

void LevelMechanicManager::PendingKeyModelsControl(Ref<KnotHandler> knotHandler) {
    if (_pendingKeyModelsCount < 1) return;
    // This knot may be the last before a locked row, so the pass has to see every key that is parked.
    MoveAll(waitingPendingKeyModels, pendingKeyModels);
    // Set before the routine starts, so that keys parked during its waits go to the waiting list.
    _isPendingKeyCheckActive = true;
    StartRoutine(DeliverParkedKeys(knotHandler));
}

Routine LevelMechanicManager::DeliverParkedKeys(Ref<KnotHandler> knotHandler) {
    for (const auto& key : Snapshot(pendingKeyModels)) {
        // Passes overlap, and another may have sent this key meanwhile.
        if (!Contains(pendingKeyModels, key) || Contains(completedPendingKeyModels, key)) continue;
        // Read again for every key, since the front row may change during the wait.
        const Ref<KnotsParent> front = knotHandler ? knotHandler->GetFirstKnotsParent() : nullptr;
        if (!front || front != key->GetLockedKnotsParent()) continue;

        HapticManager::Instance()->PlayHeavy();
        front->GetLockModel()->UnlockKnotsParent(key);
        StepParkingSpot(-1);
        --_pendingKeyModelsCount;
        // Sent keys are noted here and leave pendingKeyModels only after the loop; until then this
        // list stops an overlapping pass from sending them twice.
        completedPendingKeyModels.push_back(key);
        co_await Seconds(SecondsBetweenKeys);
    }
    for (const auto& key : completedPendingKeyModels) Remove(pendingKeyModels, key);
    completedPendingKeyModels.clear();
    MoveAll(waitingPendingKeyModels, pendingKeyModels);
    _isPendingKeyCheckActive = false;
}

void LevelMechanicManager::IncreaseOrDecreaseTheNumberOfMovingKeys(bool increase) {
    // Never goes below zero, so a surplus decrease leaves it at zero and runs the check below
    // again.
    _theNumberOfMovingKeys = std::max(0, _theNumberOfMovingKeys + (increase ? 1 : -1));
    // The keys in flight may have held the out-of-space check back.
    if (_theNumberOfMovingKeys == 0) KnotManager::Instance()->FailedControl();
}

}  // namespace vintral
