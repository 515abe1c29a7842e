/*
 * Builds the cover as two sibling groups, the splash and a hidden logo cover, and leaves the root
 * inactive so that no cover starts until the node is activated.
 */
#include "game/foundation/startup/GameLoading.h"
#include "game/kit/Kit.h"

namespace vintral {

Ref<GameLoading> GameLoading::Build(Node& parent) {
    return Assemble<GameLoading>(parent, "GameLoading", [](GameLoading& self, Node& root) {
        self._splash = Splash::Build(kit::Group(root, "splash").Into(self.splashCanvasGroup));

        const kit::Widget logoCover = kit::Group(root, "logoCover").Into(self.canvasGroup).Hidden();
        self.splashImage = kit::Background(logoCover);
        self.logo = kit::Icon(logoCover, "logo", 900);
        root.SetActive(false);
    });
}

}  // namespace vintral
