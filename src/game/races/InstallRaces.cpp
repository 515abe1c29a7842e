#include "game/races/InstallRaces.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/races/sky/SkyRaceManager.h"

namespace vintral {

/// The managers outlive the scenes: each is made in the first.
void InstallRaces(Node& root) {
    if (SkyRaceManager::IsInstanceNull()) root.AddChild("SkyRaceManager").Add<SkyRaceManager>();
}

namespace {

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Races", InstallRaces);

}  // namespace
}  // namespace vintral
