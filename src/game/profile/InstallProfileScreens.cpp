/*
 * Adds the profile's managers and popups under the given root, and puts the profile button in the
 * menu layer when the scene has a user interface.
 */
#include "game/profile/InstallProfileScreens.h"

#include "game/kit/Layers.h"
#include "game/menus/UserInterface.h"
#include "game/profile/ProfilePopUps.h"
#include "game/profile/button/ProfileButtonController.h"
#include "game/profile/followus/FollowUsManager.h"
#include "game/profile/names/NameInputRequestManager.h"

namespace vintral {

void InstallProfileScreens(Node& root) {
    root.AddChild("NameInputRequestManager").Add<NameInputRequestManager>();
    root.AddChild("FollowUsManager").Add<FollowUsManager>();
    ProfilePopUps::Build(root);
    // In the place of the home screen's own picture of the player.
    if (UserInterface::Instance()) {
        // The mask's parent is the tutorials layer, not the menu layer that holds the button.
        ProfileButtonController::Build(kit::LayerRoot(kit::Layer::Menu))->tutorialMaskParent =
            kit::LayerRoot(kit::Layer::Tutorials);
    }
}

}  // namespace vintral
