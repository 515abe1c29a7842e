#include "game/league/landing/LeagueResultViewStep.h"

#include "game/economy/rewards/RewardUIManager.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/league/LeagueManager.h"
#include "game/league/button/LeagueMainButtonController.h"
#include "game/league/popups/LeagueSeasonResetPopup.h"
#include "game/league/popups/LeagueUpgradePopup.h"
#include "game/league/view/LeagueTournamentView.h"

namespace vintral {

bool LeagueForceResultViewShowStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<LeagueManager> league = LeagueManager::Instance();
    if (!league || !league->IsOnline() || !league->ShouldShowSystem() || !league->HasPendingResult()) return false;
    const Ref<LeagueMainButtonController> button = context.LeagueMainButtonController;
    _tournamentView = button ? button->tournamentView : Ref<LeagueTournamentView>();
    return static_cast<bool>(_tournamentView);
}

Routine LeagueForceResultViewShowStep::Execute(MainMenuLandingContext& context) {
    _cancelled = false;
    const Ref<LeagueTournamentView> view = _tournamentView;
    if (!view) co_return;
    // The latch is the step's own: whatever ends the routine takes its handler down with it.
    const landing::Latch closed(view->OnClosed);
    if (const Ref<LeagueMainButtonController> button = context.LeagueMainButtonController) button->DismissResultBadge();
    if (!view->IsOpen()) view->OpenAsResult();
    co_await Until([&] { return closed.IsSet() || _cancelled || !view; });

    if (const Ref<RewardUIManager> rewards = RewardUIManager::Instance(); rewards && rewards->IsAnyOpen()) {
        const landing::Latch collected(rewards->OnClosed);
        co_await Until([&] { return collected.IsSet() || _cancelled; });
    }
    co_await Until([&] { return _cancelled || !view || !view->PendingLPAnimation; });
    // The promotion popup opens as the points have landed, and the season's reset after it; one that did not open
    // is not waited for. A demotion's popup lets the landing go on.
    if (const Ref<LeagueUpgradePopup> upgrade = context.LeagueUpgradePopup) {
        co_await Until([&] { return _cancelled || !upgrade || !upgrade->IsOpen(); });
    }
    if (const Ref<LeagueSeasonResetPopup> reset = context.LeagueSeasonResetPopup) {
        co_await Until([&] { return _cancelled || !reset || !reset->IsOpen(); });
    }
}

void LeagueForceResultViewShowStep::Cancel(MainMenuLandingContext&) {
    _cancelled = true;
}

}  // namespace vintral
