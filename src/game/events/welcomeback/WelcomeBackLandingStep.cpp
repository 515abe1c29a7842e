/*
 * Waits at the home screen until the absence has been measured, has the manager grant the gifts
 * and shows them only after that. The manager is checked again after each wait, since it may have
 * gone in the meantime.
 */
#include "game/events/welcomeback/WelcomeBackLandingStep.h"

#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/welcomeback/WelcomeBackManager.h"
#include "game/landing/LandingFrames.h"

namespace vintral {

bool WelcomeBackLandingStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    const Ref<WelcomeBackManager> manager = WelcomeBackManager::Instance();
    // Before the manager has started, it cannot tell whether a gift waits, so the step is let
    // through and Execute decides after its wait.
    return manager && manager->IsUnlockedAndEnabled() && (!manager->IsInitialized() || manager->HasPendingRewards());
}

Routine WelcomeBackLandingStep::Execute(MainMenuLandingContext& /*context*/) {
    const Ref<WelcomeBackManager> manager = WelcomeBackManager::Instance();
    if (!manager || !RewardUIManager::Instance()) co_return;
    const landing::Latch evaluated(WelcomeBackManager::OnPendingEvaluated);
    // Either event ends the wait below, and so does a manager that is gone or already initialized.
    const landing::Latch initialized(WelcomeBackManager::OnManagerInitialized);
    while (manager && !manager->IsInitialized() && !evaluated.IsSet() && !initialized.IsSet()) co_await NextStep();
    if (!manager || !manager->IsUnlockedAndEnabled() || !manager->HasPendingRewards()) co_return;
    co_await Seconds(landing::AnimationDelay);
    if (!manager) co_return;

    // Copied before the claim, because a successful claim empties the manager's list.
    std::vector<RewardModel> rewards;
    rewards.reserve(manager->PendingRewards().size());
    for (const WelcomeBackReward& gift : manager->PendingRewards()) {
        rewards.push_back({static_cast<GoodType>(gift.rawGoodType), gift.amount, gift.coinEquivalent});
    }
    // Gifts that could not be granted are not shown as granted: they wait for the next landing.
    if (!manager->ClaimPendingRewardsNow()) co_return;
    co_await landing::ShowRewards(GridRewardRequest(
        "Welcome Back!", "Tap to Claim", "Here are some gifts for you to pick up where you left!", std::move(rewards)));
}

}  // namespace vintral
