/*
 * Registers one installer, named "Events", during static initialisation; run on a root node, it
 * sets up the four event folders and the welcome-back manager.
 */
#include "game/events/dailybonus/InstallDailyBonus.h"
#include "game/events/quest/InstallButtonQuest.h"
#include "game/events/streak/InstallWinStreak.h"
#include "game/events/watchparty/InstallWatchParty.h"
#include "game/events/welcomeback/WelcomeBackManager.h"
#include "game/foundation/registry/GameSceneInstallers.h"

namespace vintral {
namespace {

/// The progression events, each from its own folder.
void InstallEvents(Node& root) {
    InstallButtonQuest(root);
    InstallWinStreak(root);
    InstallWatchParty(root);
    InstallDailyBonus(root);
    // Guarded, so running the installer again while an instance lives adds no second one.
    if (WelcomeBackManager::IsInstanceNull()) root.AddChild("WelcomeBackManager").Add<WelcomeBackManager>();
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Events", InstallEvents);

}  // namespace
}  // namespace vintral
