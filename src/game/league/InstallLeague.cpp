#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/league/LeagueManager.h"

namespace vintral {

/// The league's manager outlives the scenes: it is made in the first.
void InstallLeague(Node& root) {
    if (LeagueManager::IsInstanceNull()) root.AddChild("LeagueManager").Add<LeagueManager>();
}

namespace {

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("League", InstallLeague);

}  // namespace
}  // namespace vintral
