/*
 * Matches the bobbins waiting in slots with knots of their colour and sends ropes to fetch them.
 * CheckAllSlotBobbins picks the bobbins and shares out the free ropes; BobbinControl then finds
 * the handlers that offer the colour, divides the bobbin's capacity among them and starts up to
 * one rope per handler. OnRopeFinished gives the rope back, deals with a completed bobbin and
 * starts the next check. A knot is marked unavailable when a rope claims it but stays in its
 * column until it is removed, so that mark is what prevents a second claim.
 */
#include "game/daily/board/knots/DailyKnotManager.h"

#include "game/daily/board/bobbins/DailyBobbinMovement.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/knots/DailyKnotHandler.h"
#include "game/daily/board/ropes/DailyKnotRope.h"
#include "game/daily/board/ropes/DailyKnotRopeManager.h"
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"

namespace vintral::DailyPuzzleSystem {
namespace {

// What one handler can give a bobbin: matches holds the run of matching knots at the front of each
// sub-column, depthBound the longest run and offer their sum. Allot raises allotment up to offer
// at most.
struct Candidate {
    Ref<DailyKnotHandler> handler;
    std::vector<int> matches;
    int depthBound = 0;
    int offer = 0;
    int allotment = 0;
};

// Zero or less without a rope manager, so no rope starts then. Callers test for less than 1, not
// for 0.
int FreeRopes(int activeRopes) {
    const Ref<DailyKnotRopeManager> ropes = DailyKnotRopeManager::Instance();
    return (ropes ? ropes->MaxActiveRopes() : 0) - activeRopes;
}

std::vector<Candidate> FindCandidates(const std::vector<Ref<DailyKnotHandler>>& handlers, int colorId) {
    std::vector<Candidate> candidates;
    for (const Ref<DailyKnotHandler>& handler : handlers) {
        if (!handler || handler->GetActiveKnotCount() < 1) continue;
        Candidate candidate{handler};
        for (int sub = 0; sub < handler->SubColumnCount(); ++sub) {
            const Ref<Knot> front = handler->GetFrontKnot(sub);
            // A claimed front knot blocks its column: the knots behind it count as no match until
            // it has been removed.
            const int match = front && front->GetIsAvailable() ? handler->GetConsecutiveMatchCount(sub, colorId) : 0;
            candidate.matches.push_back(match);
            candidate.depthBound = std::max(candidate.depthBound, match);
            candidate.offer += match;
        }
        if (candidate.depthBound > 0) candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// Deals the capacity out in even shares, round by round. Capacity 9 over offers of 2, 6 and 4
// gives shares of 3, so 2, 3 and 3; the last one goes to the second handler, for 2, 4 and 3.
void Allot(std::vector<Candidate>& candidates, int capacity) {
    while (capacity > 0) {
        const int open = static_cast<int>(
            std::ranges::count_if(candidates, [](const Candidate& c) { return c.allotment < c.offer; }));
        if (open == 0) return;
        // At least 1, so that a capacity smaller than the number of open handlers is still dealt
        // out, to the first ones in the list.
        const int share = std::max(1, capacity / open);
        bool gave = false;
        for (Candidate& candidate : candidates) {
            if (capacity <= 0) break;
            const int room = candidate.offer - candidate.allotment;
            if (room < 1) continue;
            const int given = std::min({room, capacity, share});
            candidate.allotment += given;
            capacity -= given;
            gave = true;
        }
        if (!gave) return;
    }
}

/// Whether to go on sweeping this row of depth.
bool TryAddKnot(const Candidate& candidate, int subCol, int depth, KnotList& ropeKnots,
                std::vector<Ref<DailyKnotHandler>>& ropeHandlers, int remainingCapacity) {
    if (Count(ropeKnots) >= remainingCapacity) return false;
    // A short sub-column is skipped without ending the row, since those after it may reach this
    // depth.
    if (depth >= candidate.matches[subCol]) return true;
    const Ref<Knot> knot = candidate.handler->GetKnotAt(subCol, depth);
    if (!knot || !knot->GetIsAvailable()) return true;
    ropeKnots.push_back(knot);
    // Kept parallel to the knots: the handler at an index owns the knot at that index.
    ropeHandlers.push_back(candidate.handler);
    return Count(ropeKnots) < remainingCapacity;
}

/// Row by row of depth, left to right and back, as a rope runs along a fabric.
void Gather(const Candidate& candidate, KnotList& knots, std::vector<Ref<DailyKnotHandler>>& handlers) {
    const int columns = Count(candidate.matches);
    // With matches of 2, 1 and 2 and an allotment of 4, the rope takes columns 0, 1 and 2 at depth
    // 0, then column 2 at depth 1.
    for (int depth = 0; depth < candidate.depthBound && Count(knots) < candidate.allotment; ++depth) {
        for (int step = 0; step < columns; ++step) {
            const int sub = depth % 2 == 0 ? step : columns - 1 - step;
            if (!TryAddKnot(candidate, sub, depth, knots, handlers, candidate.allotment)) break;
        }
    }
}

}  // namespace

void DailyKnotManager::OnAwakeEvent() {
    if (node.ChildCount() > 0) node.SetLocalScale(ManagerLocalScale);
    RebuildHandlers();
    Slots();
}

// Looks the slot manager up on demand and keeps it. The result can still be null, so callers test
// it.
Ref<DailySlotManager> DailyKnotManager::Slots() {
    if (!slotManager) slotManager = Scenes::Find<DailySlotManager>();
    return slotManager;
}

void DailyKnotManager::RebuildHandlers() {
    _knotHandlers = node.GetAllInChildren<DailyKnotHandler>();
}

void DailyKnotManager::RemoveKnotHandler(Ref<DailyKnotHandler> handler) {
    std::erase(_knotHandlers, handler);
}

// Uses the same test as FindCandidates: an available front knot of the colour, since knots further
// back can't be reached yet.
bool DailyKnotManager::HasMatchForColor(int colorId) const {
    for (const Ref<DailyKnotHandler>& handler : _knotHandlers) {
        if (!handler || handler->GetActiveKnotCount() < 1) continue;
        for (int sub = 0; sub < handler->SubColumnCount(); ++sub) {
            const Ref<Knot> front = handler->GetFrontKnot(sub);
            if (front && front->GetIsAvailable() && front->GetKnotId() == colorId) return true;
        }
    }
    return false;
}

void DailyKnotManager::CheckAllSlotBobbins() {
    const Ref<DailySlotManager> row = Slots();
    if (!row) return;
    std::vector<Ref<DailyBobbinParent>> waiting;
    for (const Ref<DailySlot>& slot : Snapshot(row->GetAllSlots())) {
        if (slot && slot->BobbinParent() && !slot->BobbinParent()->IsComplete())
            waiting.push_back(slot->BobbinParent());
    }
    // The fullest bobbins are served first, so they get first pick of the knots. Equal ones keep
    // the order of their slots.
    std::ranges::stable_sort(waiting, std::greater{}, &DailyBobbinParent::CurrentFilledKnots);
    if (waiting.empty()) return;

    if (waiting.size() == 1) {
        for (int round = 0; round < MaxRounds; ++round) {
            // A lone bobbin has no rivals, so its ropes are limited just by what is free and by
            // the handlers that match.
            if (BobbinControl(waiting.front(), std::numeric_limits<int>::max()) == 0) break;
        }
        return;
    }
    for (int round = 0; round < MaxRounds; ++round) {
        const int free = FreeRopes(_activeRopeCount);
        if (free < 1) break;
        // With 7 free ropes and 3 bobbins, each may start 2 in this round, and the one left over
        // can be used in the next. The minimum of 1 lets the first bobbins go on when there are
        // fewer ropes than bobbins.
        const int perBobbin = std::max(1, free / Count(waiting));
        int started = 0;
        for (const Ref<DailyBobbinParent>& bobbin : waiting) {
            if (bobbin) started += BobbinControl(bobbin, perBobbin);
        }
        // A round without a new rope means that another would find the same state, so the loop
        // ends early.
        if (started == 0) break;
    }
}

// Returns the number of ropes started; 0 tells CheckAllSlotBobbins that there is nothing more to
// do for this bobbin now. A bobbin still on its way to the slot gets none.
int DailyKnotManager::BobbinControl(Ref<DailyBobbinParent> bobbin, int maxRopesPerCall) {
    if (!bobbin || bobbin->IsComplete() || !bobbin->IsSettledInSlot()) return 0;
    const int freeRopes = FreeRopes(_activeRopeCount);
    if (freeRopes < 1) return 0;
    const int capacity = bobbin->RemainingCapacity();
    std::vector<Candidate> candidates = FindCandidates(Snapshot(_knotHandlers), bobbin->ColorId());
    if (candidates.empty()) return 0;
    Allot(candidates, capacity);

    const int ropeLimit = std::min({freeRopes, Count(candidates), maxRopesPerCall});
    const Ref<DailyKnotRopeManager> ropes = DailyKnotRopeManager::Instance();
    int started = 0;
    for (int index = 0; index < ropeLimit; ++index) {
        const Candidate& candidate = candidates[index];
        // Happens when the capacity ran out before this handler had its turn, as with a capacity
        // of 1 and two candidates.
        if (candidate.allotment <= 0) continue;
        KnotList knots;
        std::vector<Ref<DailyKnotHandler>> handlers;
        Gather(candidate, knots, handlers);
        if (knots.empty()) continue;
        const Ref<DailyKnotRope> rope = ropes ? ropes->GetAvailableKnotRope() : nullptr;
        // Stops before a knot is claimed, so running out of ropes leaves no knot marked without a
        // rope to fetch it.
        if (!rope) break;
        for (const Ref<Knot>& knot : knots) {
            // Claimed before the rope moves, so the next bobbin or round in the same check can't
            // take the knot too.
            knot->SetIsAvailable(false);
            bobbin->AssignKnot(knot);
        }
        // The counts of the manager, the bobbin and the rope manager rise together here and fall
        // together in OnRopeFinished. A change to one place needs its match in the other, or the
        // number of free ropes drifts.
        ++_activeRopeCount;
        bobbin->IncreaseActiveRopeCount();
        ropes->IncreaseActiveKnotRopeCount();
        // A count of 1 means that this is the bobbin's first rope in flight, so further ropes
        // don't start the blend shape again.
        if (bobbin->ActiveRopeCount() == 1) bobbin->PlayDailyRopeOpenBlendShape(1);
        rope->Move(bobbin, std::move(knots), std::move(handlers), bobbin->RopeMaterial());
        ++started;
    }
    return started;
}

void DailyKnotManager::OnRopeFinished(Ref<DailyBobbinParent> bobbin) {
    // The counts go down first, because the tests below and the new check at the end rely on them.
    --_activeRopeCount;
    if (bobbin) bobbin->DecreaseActiveRopeCount();
    if (const Ref<DailyKnotRopeManager> ropes = DailyKnotRopeManager::Instance()) ropes->DecreaseActiveKnotRopeCount();
    if (bobbin && !bobbin->HasActiveRopes()) bobbin->BobbinMovement()->KillRotate(!bobbin->IsComplete());
    // A bobbin can be complete while another of its ropes is still active, so the completion waits
    // for the last one.
    if (bobbin && bobbin->IsComplete() && !bobbin->HasActiveRopes() && bobbin->CurrentSlot()) {
        // Held in a local, so the revive steps below still have the slot whatever CompletedEffect
        // does to the bobbin's link.
        const Ref<DailySlot> slot = bobbin->CurrentSlot();
        bobbin->CompletedEffect();
        const Ref<DailyReviveManager> revive = DailyReviveManager::Instance();
        // A revive slot serves for one bobbin: it is taken out of the row and then deactivated.
        if (revive && revive->IsReviveSlot(slot)) {
            if (const Ref<DailySlotManager> row = Slots()) row->RemoveSlot(slot);
            revive->DeactivateSlot(slot);
        }
        if (const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Instance()) {
            completed->NotifyBobbinCompleted();
        }
    }
    // The freed rope is offered to the waiting bobbins before space is checked, so that check sees
    // the ropes just started.
    CheckAllSlotBobbins();
    if (const Ref<DailySlotManager> row = Slots()) row->CheckOutOfSpace();
}

}  // namespace vintral::DailyPuzzleSystem
