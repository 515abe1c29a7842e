/*
 * Keeps the list of slots in play and watches for the moment when no move is left. CheckOutOfSpace
 * starts a failure effect only when each slot is taken, no rope is running and no waiting bobbin
 * can still find a knot. The effect then flips the stuck bobbins in turn and opens one of two
 * screens, chosen before the first flip. The flag _isFailureEffectStarted keeps a second effect
 * from starting meanwhile.
 */
#include "game/daily/board/slots/DailySlotManager.h"

#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"
#include "game/daily/screens/DailyFailureManager.h"
#include "game/daily/screens/DailyOutOfSpace.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr int FewerSlots = 5;
constexpr int MoreSlots = 6;
/// With five slots the row moves right by this, to stand centred again.
constexpr float FiveSlotShift = 0.5f;

}  // namespace

int ResolveDailySlotCount() {
    return DailyPuzzleRemoteConfig::LoadFromRemote().maxSlotsCount == FewerSlots ? FewerSlots : MoreSlots;
}

void DailySlotManager::OnCreate() {
    ResolveMaxSlotsCount();
    ApplyLayoutForMaxSlots();
    RebuildSlots();
}

void DailySlotManager::ResolveMaxSlotsCount() {
    _maxSlotsCount = ResolveDailySlotCount();
}

// Sets x instead of adding to it, so calling it again does not push the row further.
void DailySlotManager::ApplyLayoutForMaxSlots() {
    if (_maxSlotsCount != FewerSlots) return;
    Vec3 place = node.LocalPosition();
    place.x = FiveSlotShift;
    node.SetLocalPosition(place);
}

// Child order decides which slots stay: with five allowed, the sixth child is hidden and left out.
// Slots that AddSlot took from outside this node drop off the list.
void DailySlotManager::RebuildSlots() {
    _slots.clear();
    for (const Ref<DailySlot>& slot : node.GetAllInChildren<DailySlot>(Inactive::Include)) {
        if (Count(_slots) >= _maxSlotsCount) {
            slot->node.SetActive(false);
            continue;
        }
        _slots.push_back(slot);
    }
}

// The index is the place in the list, not the slot's own ColumnIndex, so a revive slot numbered
// 100 is not found under 100. Out of range gives null.
Ref<DailySlot> DailySlotManager::GetSlot(int columnIndex) const {
    return HasIndex(_slots, columnIndex) ? _slots[columnIndex] : nullptr;
}

Ref<DailySlot> DailySlotManager::GetAvailableSlot() const {
    for (const Ref<DailySlot>& slot : _slots) {
        if (slot && !slot->IsOccupied()) return slot;
    }
    return nullptr;
}

void DailySlotManager::AddSlot(Ref<DailySlot> slot) {
    if (slot && !Contains(_slots, slot)) _slots.push_back(slot);
}

void DailySlotManager::RemoveSlot(Ref<DailySlot> slot) {
    if (slot) std::erase(_slots, slot);
}

Ref<DailySlot> DailySlotManager::GetFirstOccupiedSlot() const {
    for (const Ref<DailySlot>& slot : _slots) {
        if (slot && slot->IsOccupied()) return slot;
    }
    return nullptr;
}

bool DailySlotManager::AreAllSlotsOccupied() const {
    // Without this, all_of would call an empty row full, and the game would be lost before it had
    // any slots.
    if (_slots.empty()) return false;
    return std::ranges::all_of(_slots, [](const Ref<DailySlot>& slot) { return slot && slot->IsOccupied(); });
}

bool DailySlotManager::HasAnyMatchableSlotBobbin(const DailyKnotManager& knotManager) const {
    for (const Ref<DailySlot>& slot : _slots) {
        const Ref<DailyBobbinParent> bobbin = slot ? slot->BobbinParent() : nullptr;
        if (bobbin && !bobbin->IsComplete() && knotManager.HasMatchForColor(bobbin->ColorId())) return true;
    }
    return false;
}

void DailySlotManager::CheckOutOfSpace() {
    if (!AreAllSlotsOccupied()) return;
    const Ref<DailyKnotManager> knots = DailyKnotManager::Instance();
    // A running rope may still complete a bobbin and free its slot, so judgement waits until the
    // ropes have ended.
    if (knots && knots->HasActiveRopes()) return;
    const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Instance();
    if (completed && completed->IsOpened()) return;
    if (knots && HasAnyMatchableSlotBobbin(*knots)) return;

    const Ref<DailyOutOfSpace> outOfSpace = DailyOutOfSpace::Instance();
    const Ref<DailyReviveManager> revive = DailyReviveManager::Instance();
    // Out of space is offered only if a revive slot is free to take a bobbin; otherwise the
    // failure screen follows.
    const bool openOutOfSpace = outOfSpace && revive && revive->GetFirstAvailableSlot();
    if (openOutOfSpace && outOfSpace->IsOpened()) return;
    if (_isFailureEffectStarted) return;
    _isFailureEffectStarted = true;
    StartRoutine(FailureEffect(openOutOfSpace));
}

Routine DailySlotManager::FailureEffect(bool openOutOfSpace) {
    // A copy, because slots may be added or removed while the routine waits between flips.
    const std::vector<Ref<DailySlot>> slots = _slots;
    int last = -1;
    for (int index = Count(slots) - 1; index >= 0; --index) {
        const Ref<DailyBobbinParent> bobbin = slots[index] ? slots[index]->BobbinParent() : nullptr;
        if (bobbin && !bobbin->IsComplete()) {
            last = index;
            break;
        }
    }
    for (int index = 0; index < Count(slots); ++index) {
        const Ref<DailyBobbinParent> bobbin = slots[index] ? slots[index]->BobbinParent() : nullptr;
        if (!bobbin || bobbin->IsComplete()) continue;
        bobbin->FailureEffect();
        // No wait follows the last flip. With six stuck bobbins there are five waits, so the
        // screen opens about 0.5 s after the first flip.
        if (index == last) {
            OpenPopupAfterFailureEffect(openOutOfSpace);
            co_return;
        }
        co_await Seconds(FlipIntervalSeconds);
    }
    // Reached when no bobbin was stuck at the start, or when the one at the last index completed
    // or left during the waits.
    OpenPopupAfterFailureEffect(openOutOfSpace);
}

void DailySlotManager::OpenPopupAfterFailureEffect(bool openOutOfSpace) {
    if (openOutOfSpace) {
        if (const Ref<DailyOutOfSpace> outOfSpace = DailyOutOfSpace::Instance()) outOfSpace->Open();
        // Cleared here because play can go on after a revive and run out of space again. On the
        // failure path the flag stays set.
        _isFailureEffectStarted = false;
    } else if (const Ref<DailyFailureManager> failure = DailyFailureManager::Instance()) {
        failure->Open();
    }
}

void DailySlotManager::PlayReviveEffects() {
    for (const Ref<DailySlot>& slot : Snapshot(_slots)) {
        const Ref<DailyBobbinParent> bobbin = slot ? slot->BobbinParent() : nullptr;
        if (bobbin && !bobbin->IsComplete()) bobbin->ReviveEffect();
    }
}

void DailySlotManager::Clear() {
    for (auto slot = _slots.rbegin(); slot != _slots.rend(); ++slot) {
        if (*slot) (*slot)->node.DestroyNow();
    }
    _slots.clear();
}

}  // namespace vintral::DailyPuzzleSystem
