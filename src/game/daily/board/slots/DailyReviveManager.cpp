/*
 * Gathers the revive slots from the child nodes, hides them, and tracks which are in use.
 * GetFirstAvailableSlot only looks; the caller must follow it with MarkSlotActivated to claim and
 * show the slot, and DeactivateSlot gives it back.
 */
#include "game/daily/board/slots/DailyReviveManager.h"

#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float FiveSlotShift = 0.5f;

}  // namespace

void DailyReviveManager::OnAwakeEvent() {
    _maxSlotsCount = ResolveDailySlotCount();
    if (_maxSlotsCount == 5) node.SetLocalPosition(node.LocalPosition() + Vec3(FiveSlotShift, 0, 0));
    RebuildSlots();
}

void DailyReviveManager::RebuildSlots() {
    _reviveSlots.clear();
    for (const Ref<DailySlot>& slot : node.GetAllInChildren<DailySlot>(Inactive::Include)) {
        if (Count(_reviveSlots) >= _maxSlotsCount) {
            slot->node.SetActive(false);
            continue;
        }
        // Numbered from 100, so that revive slots do not share column numbers with the main row.
        // Five slots get 100 to 104.
        slot->SetColumnIndex(ColumnIndexBase + Count(_reviveSlots));
        slot->node.SetActive(false);
        _reviveSlots.push_back(slot);
    }
}

Ref<DailySlot> DailyReviveManager::GetFirstAvailableSlot() const {
    for (const Ref<DailySlot>& slot : _reviveSlots) {
        // Both tests matter: a claimed slot may not hold its bobbin yet, and must still not be
        // offered twice.
        if (slot && !_activatedSlots.contains(slot.Get()) && !slot->IsOccupied()) return slot;
    }
    return nullptr;
}

void DailyReviveManager::MarkSlotActivated(Ref<DailySlot> slot) {
    if (!slot) return;
    _activatedSlots.insert(slot.Get());
    slot->node.SetActive(true);
}

void DailyReviveManager::DeactivateSlot(Ref<DailySlot> slot) {
    if (!slot) return;
    _activatedSlots.erase(slot.Get());
    slot->node.SetActive(false);
}

bool DailyReviveManager::IsReviveSlot(const Ref<DailySlot>& slot) const {
    return slot && Contains(_reviveSlots, slot);
}

}  // namespace vintral::DailyPuzzleSystem
