/*
 * Keeps the factories of the landing's own steps joined to LandingStepOrder, and collects from
 * that order a fresh list of steps for each landing. A scenario's kept list, shared by the whole
 * process, filters the rows as they are collected, so it takes effect from the next
 * MakeLandingSteps.
 */
#include "game/landing/LandingStepList.h"

#include <algorithm>
#include <optional>

#include "engine/core/Static.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/steps/InitialLandingDelayStep.h"
#include "game/landing/steps/NoAdsForcePopupShowStep.h"
#include "game/landing/steps/RescueSteps.h"
#include "game/landing/steps/UpdatePopupForceShowStep.h"

namespace vintral {
namespace {

constexpr float InitialDelaySeconds = 0.85f;

/// The later features' rows that a scenario lets through, while it holds the others back.
engine::Static<std::optional<std::vector<std::string>>> keptLaterSteps;

bool IsMade(std::string_view row) {
    // No list at all lets every row through. An empty list is different: it holds back each later
    // feature's row, while the other rows still pass.
    if (!*keptLaterSteps || !IsLaterFeatureLandingStep(row)) return true;
    return std::ranges::find(**keptLaterSteps, row) != (*keptLaterSteps)->end();
}

}  // namespace

LandingSteps MakeLandingSteps() {
    return LandingStepOrder.CollectWhere(&IsMade);
}

void HoldBackLaterLandingSteps(std::vector<std::string> kept) {
    *keptLaterSteps = std::move(kept);
}

void JoinOwnLandingSteps(engine::Owner owner) {
    // A factory is joined, not a step, so nothing that a step object remembers carries over to the
    // next landing.
    LandingStepOrder.Join("UpdatePopupForceShowStep", owner,
                          [] { return std::make_unique<UpdatePopupForceShowStep>(); });
    LandingStepOrder.Join("PrepareRescueTargetsStep", owner,
                          [] { return std::make_unique<PrepareRescueTargetsStep>(); });
    LandingStepOrder.Join("InitialLandingDelayStep", owner,
                          [] { return std::make_unique<InitialLandingDelayStep>(InitialDelaySeconds); });
    LandingStepOrder.Join("RescuePurchaseStep", owner, [] { return std::make_unique<RescuePurchaseStep>(); });
    LandingStepOrder.Join("NoAdsForcePopupShowStep", owner, [] { return std::make_unique<NoAdsForcePopupShowStep>(); });
}

}  // namespace vintral
