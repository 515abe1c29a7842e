/*
 * Adds the avatar and frame catalogues to the scene and then builds the user interface; the
 * installer registers itself as "Menus" during static initialisation.
 */
#include "game/menus/InstallMenus.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/menus/UserInterface.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/FrameManager.h"

namespace vintral {

void InstallMenus(Node& root) {
    Node& catalogues = root.AddChild("Catalogues");
    catalogues.Add<AvatarManager>();
    catalogues.Add<FrameManager>();
    UserInterface::Build(root);
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Menus", InstallMenus);

}  // namespace vintral
