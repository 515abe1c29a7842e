/*
 * Adds the effect objects to the game scene, through an installer that registers itself under the
 * name "Effects".
 */
#include "game/menus/effects/InstallEffects.h"

#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/menus/effects/InGameTextEffect.h"
#include "game/menus/effects/TextGenerator.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/menus/tutorial/FingerPointer.h"

namespace vintral {

void InstallEffects(Node& root) {
    root.AddChild("TargetRegistryManager").Add<TargetRegistryManager>();
    InGameTextEffect::Build(root);
    TextGenerator::Build(kit::LayerRoot(kit::Layer::HudEffects));
    // The pointer is built only in footage mode, on the toast layer.
    if (*LaunchMode::isFootage) FingerPointer::Build(kit::LayerRoot(kit::Layer::Toasts), true);
}

// Initialising this constant performs the registration, so it must stay although nothing reads it.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Effects", InstallEffects);

}  // namespace vintral
