/*
 * Builds the developer menu when a game scene starts, provided the remote configuration has debug
 * mode on. The installer registered below puts the component into the scene, and OnStart leaves
 * early once the console exists.
 */
#include "game/devtools/TamselDebugManager.h"

#include "game/devtools/TamselDebugCategoryToggles.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/debug/DebugConsole.h"
#include "game/foundation/registry/GameSceneInstallers.h"

namespace vintral {

void TamselDebugManager::OnStart() {
    const auto remote = RemoteManager::Instance();
    if (!remote || !remote->debugMode) return;
    // The console outlives scene loads; a later game scene finds the menu built.
    if (DebugConsole::IsInitialized()) return;
    DebugConsole::Initialize();
    DebugConsole::Add(TamselDebugCategoryDropdown::Instance());
    TamselDebugCategoryToggles::Instance().InitializeDefaultContainers();
}

namespace {

void InstallDevtools(Node& root) {
    root.AddChild("TamselDebugManager").Add<TamselDebugManager>();
}

// Registers during static initialisation; the constant exists only to make that call happen.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Devtools", InstallDevtools);

}  // namespace

}  // namespace vintral
