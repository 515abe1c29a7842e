/*
 * Pairs half bobbins by id. A half is listed as on the board until it is tapped, then either meets
 * a waiting half with its id or takes a slot and waits itself. The failure check reads the same
 * two lists to see whether a tap could still complete a pair. Each list has its own count, which
 * must change together with it.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {
namespace {

// Inside a zipper bag the bag must be open, and a closed or iced half then still counts if the bag
// reports its bobbin as available. Without a bag, the half must be open and free of ice.
bool CanBeTapped(const BobbinParent& half) {
    const bool isClosed = !half.GetBobbinModel()->GetIsOpen() || half.GetIsIceBobbin();
    if (const auto bag = half.GetZipperBagParent()) return bag->GetIsOpen() && (!isClosed || bag->IsAvailableBobbin());
    return !isClosed;
}

}  // namespace

void LevelMechanicManager::AddActiveHalfBobbinParentsInBoard(Ref<BobbinParent> bobbinParent) {
    if (AddUnique(_activeHalfBobbinParentsInBoard, bobbinParent)) ++_activeHalfBobbinParentsBoardCount;
}

void LevelMechanicManager::RemoveActiveHalfBobbinParentsInBoard(Ref<BobbinParent> bobbinParent) {
    if (Remove(_activeHalfBobbinParentsInBoard, bobbinParent)) --_activeHalfBobbinParentsBoardCount;
}

Ref<BobbinParent> LevelMechanicManager::WaitingHalfOf(int bobbinId) const {
    if (_activeHalfBobbinParentsSlotCount < 1) return nullptr;
    for (const auto& half : _activeHalfBobbinParentsInSlot) {
        if (half->GetBobbinId() == bobbinId) return half;
    }
    return nullptr;
}

// With no painted slots, one available slot is enough. Otherwise there must be a slot that is
// empty or holds a half, and that is unpainted or painted with this id.
bool LevelMechanicManager::HasSlotForHalf(int bobbinId) const {
    const SlotManager& row = *SlotManager::Instance();
    if (row.GetAvailableSlotsCount() < 1) return false;
    if (_activePaintedSlotsCount < 1) return true;
    return std::ranges::any_of(row.GetSlots(), [bobbinId](const auto& slot) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        return (!bobbin || bobbin->GetIsHalfBobbin()) && (!slot->GetIsPaintBrush() || slot->IsPaintedWith(bobbinId));
    });
}

// Returns the partner, or null when there is none. If two halves with id 4 come in turn, the first
// is listed as waiting and gets null; the second gets the first back, and both leave the lists.
// Null also comes back when no slot fits, and then the half stays listed on the board.
Ref<BobbinParent> LevelMechanicManager::AddActiveHalfBobbinParentAndControl(Ref<BobbinParent> bobbinParent) {
    if (const Ref<BobbinParent> waiting = WaitingHalfOf(bobbinParent->GetBobbinId())) {
        Remove(_activeHalfBobbinParentsInSlot, waiting);
        --_activeHalfBobbinParentsSlotCount;
        RemoveActiveHalfBobbinParentsInBoard(waiting);
        RemoveActiveHalfBobbinParentsInBoard(bobbinParent);
        return waiting;
    }
    if (HasSlotForHalf(bobbinParent->GetBobbinId())) {
        _activeHalfBobbinParentsInSlot.push_back(bobbinParent);
        ++_activeHalfBobbinParentsSlotCount;
        RemoveActiveHalfBobbinParentsInBoard(bobbinParent);
    }
    return nullptr;
}

void LevelMechanicManager::ReturnHalfBobbinToBoard(Ref<BobbinParent> bobbinParent) {
    // A half that was not waiting in a slot is left alone, so it cannot be put on the board list
    // by mistake.
    if (!Remove(_activeHalfBobbinParentsInSlot, bobbinParent)) return;
    --_activeHalfBobbinParentsSlotCount;
    AddActiveHalfBobbinParentsInBoard(bobbinParent);
}

bool LevelMechanicManager::ControlHalfBobbinForStuckMode(Ref<BobbinParent> bobbinParent) const {
    return static_cast<bool>(WaitingHalfOf(bobbinParent->GetBobbinId()));
}

// True means that half bobbins give no reason to hold failure back: none are left on the board, or
// none that can be tapped has a partner waiting. A merge still under way always gives false.
bool LevelMechanicManager::FailureControlForHalfBobbinMode() const {
    if (_activeHalfBobbinParentsBoardCount < 1) return true;
    if (_activeMergedHalfBobbinCount > 0) return false;
    return std::ranges::none_of(_activeHalfBobbinParentsInBoard, [this](const auto& half) {
        return CanBeTapped(*half) && WaitingHalfOf(half->GetBobbinId());
    });
}

}  // namespace vintral
