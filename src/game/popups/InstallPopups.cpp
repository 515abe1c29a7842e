#include "game/popups/InstallPopups.h"

#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void InstallPopups(Node& root) {
    PopUpManager::Build(root);
}

}  // namespace vintral
