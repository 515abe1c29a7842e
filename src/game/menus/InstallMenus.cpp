#include "game/menus/InstallMenus.h"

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

}  // namespace vintral
