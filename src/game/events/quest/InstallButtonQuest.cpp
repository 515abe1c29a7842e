#include "game/events/quest/InstallButtonQuest.h"

#include "game/events/quest/ButtonQuestFailPopups.h"
#include "game/events/quest/ButtonQuestMainMenuUIController.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/kit/Layers.h"
#include "game/menus/UserInterface.h"

namespace vintral {

void InstallButtonQuest(Node& root) {
    // Its window and its multiplier are worked out once a run.
    if (ButtonQuestManager::IsInstanceNull()) root.AddChild("ButtonQuestManager").Add<ButtonQuestManager>();
    // The home screen is built before the events install: the widget goes into it from here.
    if (UserInterface::Instance()) ButtonQuestMainMenuUIController::Build(kit::LayerRoot(kit::Layer::Menu));
    ButtonQuestInGameFailPopUp::Build(kit::LayerRoot(kit::Layer::Popups));
    ButtonQuestFailPanel::Build(kit::LayerRoot(kit::Layer::Popups));
}

}  // namespace vintral
