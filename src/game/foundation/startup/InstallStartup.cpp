#include "game/foundation/startup/InstallStartup.h"

#include "game/foundation/startup/GameLoading.h"
#include "game/foundation/startup/GameManager.h"
#include "game/foundation/startup/LoadingManager.h"
#include "game/kit/Layers.h"

namespace vintral {

void BuildLoadingScene(Node& /*root*/) {
    LoadingManager::Build(kit::LayerRoot(kit::Layer::Loading));
}

void InstallStartup(Node& root) {
    root.AddChild("GameManager").Add<GameManager>();

    // TODO(menus): move these lines to UserInterface, which holds the cover and activates it when it first starts.
    static Static<bool> hasLoadingBeenShown{false};
    const Ref<GameLoading> cover = GameLoading::Build(kit::LayerRoot(kit::Layer::Loading));
    cover->node.SetActive(!std::exchange(*hasLoadingBeenShown, true));
}

}  // namespace vintral
