#include "game/pass/landing/BattlePassLandingSteps.h"
#include "game/pass/rewards/BattlePassExpiryNotifier.h"

namespace vintral {

bool BattlePassSeasonEndStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    const Ref<BattlePassExpiryNotifier> notifier = Scenes::Find<BattlePassExpiryNotifier>(Inactive::Include);
    return notifier && notifier->HasPendingExpiry();
}

Routine BattlePassSeasonEndStep::Execute(MainMenuLandingContext& /*context*/) {
    const Ref<BattlePassExpiryNotifier> notifier = Scenes::Find<BattlePassExpiryNotifier>(Inactive::Include);
    if (!notifier || !notifier->HasPendingExpiry()) co_return;
    // A flow that could show nothing leaves the pass for the next launch, and the landing goes on.
    if (!notifier->ShowPendingExpiryPopup()) co_return;
    co_await Until([&notifier] { return !notifier || notifier->IsExpiryFlowComplete(); });
}

}  // namespace vintral
