// How the knots for one bobbin are split between the fabrics, in turn or by a booster's force.

#include "engine/core/Saturating.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/boosters/BoosterKind.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/LocalRemoteManager.h"

namespace vintral {
namespace {

int SumOfRuns(const FabricList& handlers) {
    int sum = 0;
    for (const Ref<KnotHandler>& handler : handlers) sum += handler->GetActiveKnotCountValue();
    return sum;
}

void SortByRun(FabricList& handlers) {
    SortBy(handlers, [](const Ref<KnotHandler>& handler) { return handler->GetActiveKnotCountValue(); });
}

bool HasGarage(const Ref<KnotHandler>& handler) {
    return handler->GetActiveGarageParentCount() > 0;
}

}  // namespace

// Splits the bobbin's free room between fabrics whose runs are already counted. A merge bobbin is
// served by a single fabric if one can do it alone, and otherwise shares like the rest.
ShareOut KnotManager::GetKnotDistribution(FabricList handlers, Ref<BobbinParent> bobbin) {
    const BobbinModel& model = *bobbin->GetBobbinModel();
    const int room = model.GetMaxRopeCount() - model.GetCurrentOpenRopeValue();
    if (room < 1) return {};

    if (bobbin->GetIsMergeBobbin()) {
        const int take = std::min(room, SumOfRuns(handlers));
        // Shortest first, so the loop finds the smallest run that is long enough. With room for 5
        // and runs of 3, 6 and 8, the run of 6 sends all 5. With runs of 2 and 4 neither suffices,
        // and the even split takes over.
        SortByRun(handlers);
        for (const Ref<KnotHandler>& handler : handlers) {
            if (handler->GetActiveKnotCountValue() < take) continue;
            handler->currentTakeCount += take;
            return {{handler, take}};
        }
    }
    return ShareEvenly(std::move(handlers), room);
}

ShareOut KnotManager::GetKnotDistributionForRainbowYarn(FabricList handlers, int value, int currentActiveKnotsCount,
                                                        Ref<BobbinParent> bobbin) {
    const int capacity = bobbin->GetBobbinModel()->GetMaxRopeCount();
    // Saturating arithmetic keeps a very large value from wrapping round before the minimum cuts
    // it down. A bobbin that is already full gives 0 or less here, for which ShareEvenly returns
    // no shares.
    return ShareEvenly(std::move(handlers), std::min({capacity, SaturatingMultiply(KnotsParent::KnotsInBlock, value),
                                                      SaturatingSubtract(capacity, currentActiveKnotsCount)}));
}

ShareOut KnotManager::GetKnotDistributionForRainbowFabric(FabricList handlers) {
    return ShareEvenly(std::move(handlers), KnotsParent::KnotsInBlock);
}

ShareOut KnotManager::ShareEvenly(FabricList handlers, int take) {
    if (take < 1 || handlers.empty()) return {};
    SortByRun(handlers);
    // Runs of 1, 4 and 6 with a take of 9 give an even share of 3. The first pass hands out 1, 3
    // and 3, and the 2 left over make it 1, 4 and 4.
    int left = std::min(take, SumOfRuns(handlers));
    // This is 0 when there are more fabrics than knots to take. A take of 2 from three runs of 5
    // then ends as 1, 1 and 0, so callers can receive a share with no knots.
    const int evenShare = left / Count(handlers);

    ShareOut shares;
    for (const Ref<KnotHandler>& handler : handlers) {
        if (handler->GetActiveKnotCountValue() == 0) continue;
        const int count = std::min(evenShare, handler->GetActiveKnotCountValue());
        shares.push_back({handler, count});
        handler->currentTakeCount += count;
        left -= count;
    }
    // Ends because left was capped at the sum of the runs: as long as knots remain, some share is
    // still below its run.
    while (left > 0) {
        for (Share& share : shares) {
            if (left == 0 || share.count == share.handler->GetActiveKnotCountValue()) continue;
            ++share.count;
            --left;
        }
    }
    return shares;
}

FabricList KnotManager::InPullOrder(FabricList handlers, bool garagesLast) {
    SortBy(handlers, [garagesLast](const Ref<KnotHandler>& handler) {
        // False sorts before true, so with garagesLast a fabric without a garage comes first even
        // if its target lies further back. Within both groups the lower index leads.
        return std::pair(garagesLast && HasGarage(handler), handler->GetCurrentTargetKnotFirstIndex());
    });
    return handlers;
}

void KnotManager::ExtendRuns(const FabricList& handlers, int start, int limit,
                             const std::function<int(KnotHandler&, bool isForce)>& countOn) {
    // The runs must have been counted once already. If they reach the limit together with start,
    // countOn is not called at all.
    int sum = start + SumOfRuns(handlers);
    for (const bool isForce : {false, false, true}) {
        if (sum >= limit) return;
        // Each pass adds up from start again, so countOn has to return the fabric's whole run so
        // far and not just what it added.
        sum = start;
        for (const Ref<KnotHandler>& handler : handlers) {
            // Once the limit is reached, the remaining fabrics keep the run they had. This is why
            // the handlers should arrive in pull order.
            if (sum < limit) sum += countOn(*handler, isForce);
        }
    }
}

/// The fabrics whose knots of the bobbin's colour lie nearest the front, with enough of them counted to reach `limit`.
FabricList KnotManager::BuildPullList(Ref<BobbinParent> bobbin, int limit, bool garagesLast) const {
    const int filled = bobbin->GetBobbinModel()->GetCurrentOpenRopeValue();
    // All fabrics are counted before the sort, since a fabric's place in the list and its run are
    // both read below.
    for (const Ref<KnotHandler>& handler : _knotHandlers)
        handler->CalculateActiveKnotCountWithForce(bobbin, true, false);

    FabricList pullList;
    for (const Ref<KnotHandler>& handler : InPullOrder(_knotHandlers, garagesLast)) {
        // With a limit of 9, 2 ropes filled and runs of 3, 5 and 4, the sums before each step are
        // 2, 5 and 10, so two fabrics join. One with an empty run can join too, and ExtendRuns may
        // still find knots further back in it.
        if (filled + SumOfRuns(pullList) < limit) pullList.push_back(handler);
    }
    ExtendRuns(pullList, filled, limit, [&](KnotHandler& handler, bool isForce) {
        return handler.CalculateActiveKnotCountWithForce(bobbin, false, isForce);
    });
    return pullList;
}

void KnotManager::GetKnotsWithForce(Ref<BobbinParent> bobbin, bool isReverse) {
    if (_knotHandlers.empty()) return;
    const bool magicNeedleIsFinish = *MagicNeedleHandler::MagicNeedleIsFinish;
    const int fullCount = LocalRemoteManager::Instance()->bobbinRopeCount;
    const ShareOut shares = GetKnotDistribution(BuildPullList(bobbin, fullCount, !magicNeedleIsFinish), bobbin);
    // No knots could be found for the bobbin, so the player gets one scissors booster back.
    if (shares.empty()) BoosterKind::Of(BoosterId::Scissors).Grant(1, "booster_return");

    for (const Share& share : shares) {
        // Asked again before each share, so the remaining shares are dropped as soon as the bobbin
        // stops being available.
        if (!bobbin->GetIsAvailable()) return;
        // Once a fabric with a garage sets this, it stays set for the shares that follow.
        isReverse = isReverse || (!magicNeedleIsFinish && HasGarage(share.handler));
        if (isReverse) {
            share.handler->MoveWithForceTargetForReverse(share.count, bobbin);
        } else {
            share.handler->MoveWithForceTarget(share.count, bobbin);
        }
    }
}

void KnotManager::GetKnotsForRainbowYarn(Ref<BobbinParent> bobbin, int value) {
    const BobbinModel& model = *bobbin->GetBobbinModel();
    const int filled = model.GetCurrentOpenRopeValue();
    // Supposing blocks of 3 knots, 4 filled ropes and a value of 1 give a limit of 7. With a
    // capacity of 6 it would be 6.
    const int limit =
        std::min(model.GetMaxRopeCount(), SaturatingAdd(filled, SaturatingMultiply(KnotsParent::KnotsInBlock, value)));
    for (const Share& share :
         GetKnotDistributionForRainbowYarn(BuildPullList(bobbin, limit, false), value, filled, bobbin)) {
        if (!bobbin->GetIsAvailable()) return;
        share.handler->MoveWithForceTargetForRainbowYarn(share.count, bobbin);
    }
}

}  // namespace vintral
