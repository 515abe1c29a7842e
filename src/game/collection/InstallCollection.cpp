/*
 * Puts the collection's managers and screens under the root node, with the delivery manager
 * started first, and registers that step by name during static initialisation.
 */
#include "game/collection/InstallCollection.h"

#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionPackDeliveryManager.h"
#include "game/collection/CollectionScreens.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/menus/catalogues/BadgeManager.h"

namespace vintral {

void InstallCollection(Node& root) {
    using namespace CollectionSystem;
    CollectionPackDeliveryManager::Bootstrap();
    root.AddChild("BadgeManager").Add<BadgeManager>(CollectionBadgeRegistrySO::Shipped());
    root.AddChild("CollectionManager").Add<CollectionManager>(CollectionThemeRegistrySO::Shipped());
    CollectionScreens::Build(root);
}

// The variable is there for its initialiser's side effect: Add runs without a call from elsewhere.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Collection", InstallCollection);

}  // namespace vintral
