#include "game/menus/InstallMenus.h"

#include "game/menus/UserInterface.h"

namespace vintral {

void InstallMenus(Node& root) {
    UserInterface::Build(root);
}

}  // namespace vintral
