/*
 * Puts a "League" page into the developer menu, with one number field and a row of buttons that
 * call the league manager's debug methods. The manager is looked up at each press, so the page can
 * be declared before one exists, and a press without one does nothing.
 */
#include "game/league/TamselLeagueWrapper.h"

#include "game/foundation/debug/DebugOptions.h"
#include "game/league/LeagueManager.h"

namespace vintral {
namespace {

// Initialising this constant is what registers the page; its value is not read, hence the
// attribute.
[[maybe_unused]] const bool added =
    DebugCategories().Add("League", [] { return std::make_unique<TamselLeagueWrapper>(); });

void WithLeague(const std::function<void(LeagueManager&)>& operation) {
    if (const Ref<LeagueManager> league = LeagueManager::Instance()) operation(*league);
}

// Wraps a parameterless manager method as a button callback. It keeps the method pointer and no
// manager, so a replaced manager is still found.
std::function<void()> Run(void (LeagueManager::*operation)()) {
    return [operation] { WithLeague([operation](LeagueManager& league) { (league.*operation)(); }); };
}

}  // namespace

void TamselLeagueWrapper::DeclareOptions(DebugOptions& options) {
    options.Number("LeagueInputValue", LeagueInputValue)
        .Button("PrintCoreState", Run(&LeagueManager::Debug_PrintCoreState))
        .Button("PrintRemoteConfig", Run(&LeagueManager::Debug_PrintRemoteConfigJson))
        .Button("PrintPlayerData", Run(&LeagueManager::Debug_PrintPlayerDataJson))
        .Button("CompareTimeSources", Run(&LeagueManager::Debug_CompareServerTimeSources))
        .Button("ForceOnlineCheck", Run(&LeagueManager::Debug_ForceOnlineCheckNow))
        .Button("CheckSeasonResetNow", Run(&LeagueManager::Debug_CheckSeasonResetNow))
        .Button("ClaimPendingResults", Run(&LeagueManager::Debug_CheckAndClaimPendingResults))
        .Button("JoinActiveTournament", Run(&LeagueManager::Debug_TryJoinActiveTournament))
        .Button("ListTournamentsFromSDK", Run(&LeagueManager::Debug_ListTournamentsFromSdk))
        .Button("ForceLeaguePromote", Run(&LeagueManager::Debug_ForceLeagueIndexPlusOne))
        .Button("ForceLeagueDemote", Run(&LeagueManager::Debug_ForceLeagueIndexMinusOne))
        .Button("AddLeaguePoints",
                [this] {
                    // The field is read at the press, not when the page is declared, so the latest
                    // input counts; the captured page must outlive its buttons.
                    const int points = RaisedToZero(LeagueInputValue);
                    WithLeague([points](LeagueManager& league) { league.Debug_AddLeaguePoints(points); });
                })
        .Button("RemoveLeaguePoints", [this] {
            const int points = RaisedToZero(LeagueInputValue);
            WithLeague([points](LeagueManager& league) { league.Debug_RemoveLeaguePoints(points); });
        });
}

}  // namespace vintral
