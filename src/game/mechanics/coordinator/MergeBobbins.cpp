/*
 * Collects merge bobbins in slots into groups of three with the same id, and starts a group's
 * merge once its members are ready. MergeBobbinControl forms the groups and PendingMergeControl
 * tries them later, as ropes may still be running. Grouped bobbins leave the active list at once
 * but stay in its count until StartMerge.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/slots/Slot.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {
namespace {

constexpr int GroupSize = 3;

bool IsReadyToMerge(const Ref<BobbinParent>& bobbin) {
    return bobbin->GetBobbinModel()->GetActiveKnotRopeCount() < 1 && bobbin->GetIsAvailable() &&
           !bobbin->GetIsMerging();
}

/// The first that stands in a painted slot, or else the leftmost.
Ref<BobbinParent> MergeTarget(const LevelMechanicManager::Bobbins& group) {
    // A painted slot goes before position, and the first such bobbin in group order wins.
    for (const auto& bobbin : group) {
        if (bobbin->GetBobbinMovement()->GetTargetSlot()->GetIsPaintBrush()) return bobbin;
    }
    return *std::ranges::min_element(group, {}, [](const auto& bobbin) { return bobbin->node.Position().x; });
}

}  // namespace

void LevelMechanicManager::MergeBobbinControl(Ref<BobbinParent> bobbinParent) {
    if (AddUnique(_activeMergeBobbinParentsInSlot, bobbinParent)) ++_activeMergeBobbinParentsSlotCount;
    // Only a quick way out: this count covers every id and also groups that still wait, so the
    // matching ids are counted below.
    if (_activeMergeBobbinParentsSlotCount < GroupSize) return;

    Bobbins group;
    for (const auto& bobbin : _activeMergeBobbinParentsInSlot) {
        // With ids 2, 5, 2 listed and another 2 arriving, the three 2s form the group and the 5
        // stays. Members are taken in order of arrival.
        if (bobbin->GetBobbinId() == bobbinParent->GetBobbinId() && Count(group) < GroupSize) group.push_back(bobbin);
    }
    if (Count(group) < GroupSize) return;
    for (const auto& bobbin : group) Remove(_activeMergeBobbinParentsInSlot, bobbin);
    _pendingMergeBobbinsControl.push_back({std::move(group)});
    ++_pendingMergeCount;
}

bool LevelMechanicManager::StartMerge(const Bobbins& group) {
    // All or nothing: one member that is not ready leaves the whole group and both counts
    // untouched for a later try.
    if (!std::ranges::all_of(group, IsReadyToMerge)) return false;
    // The target is chosen before the first MergingTime call, so every member, the target
    // included, is given the same one.
    const Ref<BobbinParent> target = MergeTarget(group);
    for (const auto& bobbin : group) {
        --_activeMergeBobbinParentsSlotCount;
        bobbin->MergingTime(target);
    }
    --_pendingMergeCount;
    return true;
}

bool LevelMechanicManager::PendingMergeControl() {
    if (_pendingMergeCount < 1) return false;
    int started = 0;
    for (const auto& group : Snapshot(_pendingMergeBobbinsControl)) {
        if (!StartMerge(group._pendingMergeBobbins)) continue;
        ++started;
        // The loop runs over a snapshot, so the started group is found in the real list by its
        // bobbins, not by its position.
        std::erase_if(_pendingMergeBobbinsControl,
                      [&](const auto& listed) { return listed._pendingMergeBobbins == group._pendingMergeBobbins; });
    }
    return started != Count(_pendingMergeBobbinsControl);
}

}  // namespace vintral
