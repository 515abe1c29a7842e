/*
 * Puts the level systems into the game scene: the level manager, the lives, the reminders and the
 * two outcome screens. The installer adds itself to the scene's list during static initialisation,
 * so no other code here calls it.
 */
#include "game/levels/Install.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/UnlimitedLifeManager.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/levels/reminders/InactivityNotifService.h"
#include "game/levels/reminders/LifeFullNotificationService.h"
#include "game/levels/reminders/NotificationTapAnalyticSender.h"

namespace vintral {

namespace {

void InstallReminders(Node& node) {
    node.Add<LifeFullNotificationService>();
    node.Add<InactivityNotifService>();
    node.Add<NotificationTapQuery>();
    node.Add<NotificationTapAnalyticSender>();
}

}  // namespace

void InstallLevels(Node& root) {
    LevelManager::Build(root);
    root.AddChild("LifeTimerController").Add<LifeTimerController>();
    root.AddChild("UnlimitedLifeManager").Add<UnlimitedLifeManager>();
    InstallReminders(root.AddChild("Reminders"));

    // Both open the shared black screen, so they stand in front of it, and behind every popup.
    Node& popups = kit::LayerRoot(kit::Layer::Popups);
    // Each call moves its node to the front of the child list, so the failure screen ends up first
    // and the completed screen second.
    CompletedManager::Build(popups)->node.SetAsFirstSibling();
    FailureManager::Build(popups)->node.SetAsFirstSibling();
}

// The variable exists for its initialiser, which does the registering; its value is not read here.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Levels", InstallLevels);

}  // namespace vintral
