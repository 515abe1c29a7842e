/*
 * Takes one slot out of the row, keeps its chains swaying, and puts it back once the lock is open.
 * Init has to come first: it stores the slot and its index, which Close needs to undo the removal.
 * In between, Unlock only hands the key to the padlock, along with this object.
 */
#include "game/mechanics/locks/LockedSlotParent.h"

#include "game/board/grid/links/Mount.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/mechanics/locks/LockModel.h"

namespace vintral {
namespace {

constexpr float SwaySeconds = 0.5f;
constexpr float SwayPause = 5;
/// Laid nearly flat, the slot's body would reach past its rim.
constexpr Vec3 ShutBodyScale{1, 1, 0.886f};

}  // namespace

void LockedSlotParent::Init(int slotIndex, int colorId) {
    SlotManager& row = *SlotManager::Instance();
    _slotIndex = slotIndex;
    _colorId = colorId;
    _activeSlot = row.GetSlots().at(slotIndex);
    Mount(this, _activeSlot);
    _activeSlot->GetSlotBody()->SetLocalEuler({-5, 0, 0}).SetLocalScale(ShutBodyScale);
    lockModel->Init(MaterialManager::Instance()->GetLockMaterial(colorId));
    // The slot was looked up before this, while its index still counted. The list and the count
    // are changed separately, and Close has to reverse both.
    row.RemoveSlot(_activeSlot);
    row.DecreaseSlotsCount();
    _isChainEffect = true;
    StartRoutine(Sway());
}

Routine LockedSlotParent::Sway() {
    while (_isChainEffect) {
        SwayTo(Slack);
        co_await Seconds(SwaySeconds);
        SwayTo(Taut);
        // The pause starts together with the swing back, which uses up 0.5 of its 5 seconds. The
        // chains therefore rest for 4.5 seconds, and a full round takes 5.5.
        co_await Seconds(SwayPause);
    }
}

void LockedSlotParent::SwayTo(const Pose& pose) {
    tween::LocalRotate(chainObjectLeft, {0, pose.chainYaw, 0}, SwaySeconds).Eased(Ease::InOutSine);
    tween::LocalRotate(chainObjectRight, {0, -pose.chainYaw, 0}, SwaySeconds).Eased(Ease::InOutSine);
    tween::LocalMove(lockModel, pose.lockPosition, SwaySeconds).Eased(Ease::InOutSine);
}

void LockedSlotParent::Unlock(Ref<KeyModel> keyModel) {
    lockModel->UnlockSlot(keyModel, this);
}

void LockedSlotParent::Close() {
    SlotManager& row = *SlotManager::Instance();
    // The slot is back in the row at once, before its chains have gone.
    row.InsertSlot(_activeSlot, _slotIndex);
    row.IncreaseSlotsCount();
    _isChainEffect = false;
    // Clearing the flag alone would leave the routine waiting out its pause, up to 5 seconds.
    StopAllRoutines();

    tween::Scale(chainObjectLeft, {0, 1, 1}, 0.1f).Eased(Ease::InOutSine);
    // Both chains shrink in the same time, so the right one's end stands for both. The slot's body
    // then tips from the -5 degrees that Init gave it to -28 and regains its full scale.
    tween::Scale(chainObjectRight, {0, 1, 1}, 0.1f).Eased(Ease::InOutSine).OnComplete([this] {
        node.SetActive(false);
        tween::LocalRotate(_activeSlot->GetSlotBody(), {-28, 0, 0}, 0.25f).Eased(Ease::InOutSine);
        tween::Scale(_activeSlot->GetSlotBody(), 1, 0.25f).Eased(Ease::InOutSine);
    });
}

}  // namespace vintral
