/*
 * Matches the front knots of the level's fabrics with the bobbins in the slots, and tells a
 * blocked row from one that is still busy. BobbinControl drives a round: it finds candidate
 * fabrics, has them count their runs, splits the bobbin's free room between them and sends the
 * knots off. When no fabric fits, it first tries to free a hidden bobbin and only then goes on to
 * the failure checks. The two phases share _hasFailedControl, which the search for candidates
 * clears when something is still moving.
 */
#include "game/board/fabrics/KnotManager.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/ReviveManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/levels/scenery/GlassControl.h"
#include "game/levels/scenery/LevelDesign.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/menus/effects/TextGenerator.h"

namespace vintral {
namespace {

constexpr float LevelTestSetUpDelay = 0.1f;

/// Only as many fabrics, from the left, as it takes to fill the bobbin.
void KeepJustEnough(FabricList& candidates, int filled) {
    // If a bobbin takes 9 ropes and holds 3, runs of 4, 4 and 2 bring it to 7 and then 11, so two
    // fabrics stay and the third is dropped. A bobbin that is already full keeps none.
    size_t kept = 0;
    while (kept < candidates.size() && filled < LocalRemoteManager::Instance()->bobbinRopeCount) {
        filled += candidates[kept++]->GetActiveKnotCountValue();
    }
    candidates.resize(kept);
}

/// Whether a bobbin on the board or in a slot could take this colour instead of a hidden one.
bool HasOtherTaker(int colorId) {
    // A bobbin on the board counts whatever its fill, but one in a slot counts only while it still
    // has room.
    for (const Ref<BobbinParent>& bobbin : BobbinManager::Instance()->GetAllActiveBobbinParents()) {
        if (bobbin && bobbin->GetBobbinId() == colorId) return true;
    }
    return std::ranges::any_of(SlotManager::Instance()->GetSlots(), [colorId](const Ref<Slot>& slot) {
        const Ref<BobbinParent> bobbin = slot->GetBobbinParent();
        if (!bobbin || bobbin->GetBobbinId() != colorId) return false;
        const BobbinModel& model = *bobbin->GetBobbinModel();
        // For a half bobbin, full merge ropes are enough to rule it out, even when its ropes are
        // not all full.
        return !model.GetAreAllRopesFull() && !(bobbin->GetIsHalfBobbin() && model.GetAreMergeBobbinAllRopesFull());
    });
}

// Prefers an available revive slot, which is registered and shown here, and otherwise looks up a
// slot by the outer bobbin's id. A paint-brush slot must be painted with the hidden bobbin's id,
// not the outer one's. On a null result the caller leaves the double bobbin as it is.
Ref<Slot> OpenSlotForHiddenBobbin(const BobbinParent& outer) {
    SlotManager& slots = *SlotManager::Instance();
    Ref<Slot> slot = slots.GetReviveManager()->GetAvailableSlot();
    if (slot) {
        slots.AddReviveSlot(slot);
        slot->node.SetActive(true);
        slot->GetSlotBar()->node.SetActive(true);
    } else {
        slot = slots.GetSlot(outer.GetBobbinId());
    }
    if (slot && slot->GetIsPaintBrush() && !slot->IsPaintedWith(outer.GetDoubleBobbinParent()->GetBobbinId()))
        return {};
    return slot;
}

}  // namespace

Ref<KnotManager> KnotManager::Build(Node& parent) {
    return Assemble<KnotManager>(parent, "KnotManager", [](KnotManager& manager, Node& node) {
        manager.glassControl = GlassControl::Build(node);
    });
}

void KnotManager::AddKnotHandler(Ref<KnotHandler> handler) {
    AddUnique(_knotHandlers, handler);
    // In a level test the builder leaves the set-up to this manager. All fabrics start in one step.
    if (!IsLevelTestMode() || IsCallPending(&KnotManager::SortList)) return;
    // The first fabric schedules both calls. Those added while SortList is pending only join the
    // list, so the set-up runs once for the whole batch.
    CallAfter(LevelTestSetUpDelay, &KnotManager::SortList);
    CallAfter(LevelTestSetUpDelay, &KnotManager::KnotsParentsControl);
}

void KnotManager::RemoveKnotHandler(Ref<KnotHandler> handler) {
    Remove(_knotHandlers, handler);
    // Returning here also keeps the text effect from starting on the removal that empties the
    // list.
    if (_knotHandlers.empty()) return CompletedManager::Instance()->Open(1);
    if (const auto cheers = TextGenerator::Instance()) cheers->StartTextEffect();
}

const FabricList& KnotManager::GetKnotHandlers() {
    // In a level test the first call replaces the list with what the scene holds. The flag then
    // keeps later calls from searching again, which would bring back fabrics that had been removed
    // but were still in the scene.
    if (!_isNotAgainSetKnotHandlersForTestMode && IsLevelTestMode()) {
        _knotHandlers = Scenes::FindAll<KnotHandler>();
        SortLeftToRight(_knotHandlers);
        _isNotAgainSetKnotHandlersForTestMode = true;
    }
    return _knotHandlers;
}

void KnotManager::KeepStoredOrder(FabricList handlers) {
    // The sort goes by where the fabrics are now, so a call made after they trade places would
    // record the new order instead.
    _storedOrder = std::move(handlers);
    SortLeftToRight(_storedOrder);
}

void KnotManager::SortList() {
    SortLeftToRight(_knotHandlers);
    if (_knotHandlers.empty()) {
        Log::Error("[KnotManager] The level has no fabric.");
    } else {
        const KnotHandler& first = *_knotHandlers.front();
        const KnotList& lastKnots = _knotHandlers.back()->GetKnots();
        // A gridWidth of 4 with 10 knots gives index 3, and with only 2 knots index 1. The width
        // is read from the leftmost fabric, the knots from the rightmost.
        const int rightmost = std::min(first.GetData()->gridWidth, Count(lastKnots)) - 1;
        glassControl->Set(first.GetKnots().at(0), lastKnots.at(rightmost));
    }
    GridManager::Instance()->LockModeKnotsControl();
    if (const Ref<LevelDesign> design = LevelDesign::Instance()) {
        design->Init();
        design->LockedSlotKnotsControl();
    }
}

void KnotManager::KnotsParentsControl() {
    for (const Ref<KnotHandler>& handler : _knotHandlers) handler->KnotsParentDataControl();
}

void KnotManager::BobbinControl(Ref<BobbinParent> bobbin) {
    if (*MagicNeedleHandler::MagicNeedleTime) return;
    SlotManager& slots = *SlotManager::Instance();
    const bool instant = RemoteManager::Instance()->instantModeEnabled;
    const int filled = bobbin->GetBobbinModel()->GetCurrentOpenRopeValue();
    if (instant && filled >= LocalRemoteManager::Instance()->bobbinRopeCount) return;

    if (BobbinManager::Instance()->GetIceBobbinCount() > 0) slots.SetIceFailureControl(true);
    // Assumes a blocked row until FindCandidates finds a sign of the opposite. It must therefore
    // be set before that call, not after it.
    _hasFailedControl = true;

    FabricList candidates = FindCandidates(bobbin);
    if (candidates.empty()) {
        // A released bobbin may still take a front, so the failure checks are skipped for this
        // round.
        if (ReleaseHiddenBobbin(*bobbin)) return;
        HasFailedControl();
        if (slots.GetIceFailureControl()) slots.IceFailureControl();
        return;
    }

    slots.SetIceFailureControl(false);
    // KeepJustEnough and GetKnotDistribution both read the run counted here, so this has to come
    // before them.
    for (const Ref<KnotHandler>& handler : candidates) handler->CalculateActiveKnotCount(bobbin);
    const bool boosterIsRunning = !BoosterManager::Instance()->GetShuffleAvailable();
    if (boosterIsRunning) KeepJustEnough(candidates, filled);

    ShareOut shares = GetKnotDistribution(std::move(candidates), bobbin);
    // An empty share sends no rope, so it must not be the one that asks for the next round.
    std::erase_if(shares, [](const Share& share) { return share.count == 0; });
    for (const Share& share : shares) {
        // In instant mode only the last share passes true: three shares pass false, false, true.
        // This relies on the empty shares being gone, since one of them could otherwise be last.
        share.handler->MoveWithTarget(share.count, bobbin, instant && &share == &shares.back());
    }
}

FabricList KnotManager::FindCandidates(Ref<BobbinParent> bobbin) {
    SlotManager& slots = *SlotManager::Instance();
    // While this holds, no fabric becomes a candidate, and an unlocked one is enough to clear the
    // failure flags.
    const bool isOccupied = slots.ActiveBobbinIdControl(bobbin);
    const bool awaitsMerge = bobbin->GetIsHalfBobbin() || bobbin->GetIsMerging() ||
                             (bobbin->GetIsMergeBobbin() && bobbin->GetBobbinModel()->GetAreMergeBobbinAllRopesFull());
    FabricList candidates;
    for (const Ref<KnotHandler>& handler : _knotHandlers) {
        // A locked fabric neither serves the bobbin nor counts as a sign of movement, so it cannot
        // hold back a failure.
        if (handler->GetFirstKnotsParentIsLocked()) continue;
        if (handler->GetIsContinue() || isOccupied) {
            // Something is still happening, so the row is not blocked yet.
            _hasFailedControl = false;
            slots.SetIceFailureControl(false);
        } else if (!awaitsMerge && handler->GetFirstKnotId() == bobbin->GetBobbinId()) {
            candidates.push_back(handler);
        }
    }
    return candidates;
}

/// Lets the inner bobbin out of a waiting double bobbin when it alone can take some fabric's front.
bool KnotManager::ReleaseHiddenBobbin(const BobbinParent& landed) {
    if (landed.GetIsHalfBobbin()) return false;

    Ref<BobbinParent> outer;
    const BobbinManager::Bobbins& doubles = BobbinManager::Instance()->GetDoubleBobbinParentsInSlot();
    for (const Ref<KnotHandler>& handler : _knotHandlers) {
        if (handler->GetIsContinue()) continue;
        const auto match = std::ranges::find_if(doubles, [&](const Ref<BobbinParent>& bobbin) {
            return bobbin->GetDoubleBobbinParent()->GetBobbinId() == handler->GetFirstKnotId();
        });
        // The search goes on after a match, so when several fabrics have one, the last of them
        // decides which double bobbin opens.
        if (match != doubles.end()) outer = *match;
    }
    if (!outer) return false;

    const Ref<BobbinParent> hidden = outer->GetDoubleBobbinParent();
    if (HasOtherTaker(hidden->GetBobbinId())) return false;
    const Ref<Slot> slot = OpenSlotForHiddenBobbin(*outer);
    if (!slot) return false;
    // The hidden bobbin was fetched above, because its link to the outer one is cut here before it
    // moves to the slot by itself.
    outer->SetNullDoubleBobbinParent();
    hidden->GetBobbinMovement()->MoveForDoubleBobbin(hidden, slot);
    return true;
}

void KnotManager::HasFailedControl() {
    if (_hasFailedControl) FailedControl();
}

void KnotManager::FailedControl() {
    const LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    // A moving key may still open something, so no failure is passed on to the slots until it has
    // arrived.
    if (mechanics.GetNumberOfMovingKeys() > 0 || !mechanics.FailureControlForHalfBobbinMode()) return;
    SlotManager::Instance()->FailedControl();
}

}  // namespace vintral
