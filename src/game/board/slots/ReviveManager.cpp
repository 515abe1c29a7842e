/*
 * Moves a bobbin into the first free spare slot, shows that slot and adds it to the row. Without a
 * bobbin or a free slot it returns null and changes nothing.
 */
#include "game/board/slots/ReviveManager.h"

#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"

namespace vintral {

Ref<Slot> ReviveManager::GetAvailableSlot() const {
    for (const auto& slot : reviveSlots) {
        if (!slot->GetBobbinParent()) return slot;
    }
    return nullptr;
}

Ref<Slot> ReviveManager::AddReviveSlot(Ref<BobbinParent> bobbinParent, bool isDoubleBobbin) {
    if (!bobbinParent) {
        Log::Error("ReviveManager: AddReviveSlot: bobbinParent is null");
        return nullptr;
    }
    const Ref<Slot> target = GetAvailableSlot();
    if (!target) return nullptr;

    target->node.SetActive(true);
    // The slot is taken before the move starts, because an instant move can already empty it again
    // within the call below.
    target->SetBobbinParent(bobbinParent, false, 0);
    if (isDoubleBobbin) {
        bobbinParent->GetBobbinMovement()->MoveForDoubleBobbin(bobbinParent, target);
    } else {
        bobbinParent->GetBobbinMovement()->MoveReviveSlot(bobbinParent, target);
    }
    // In instant mode an inner bobbin can have filled up and left by now.
    if (target->GetBobbinParent()) SlotManager::Instance()->AddReviveSlot(target);
    // Returned even if the bobbin has already left, so the slot may be empty.
    return target;
}

}  // namespace vintral
