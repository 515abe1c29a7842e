#include "app/setup/GameScene.h"

#include "game/board/Install.h"
#include "game/economy/InstallEconomy.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/foundation/startup/InstallStartup.h"
#include "game/levels/format/LevelEditor.h"
#include "game/menus/effects/InstallEffects.h"
#include "game/popups/InstallPopups.h"

namespace vintral {

void BuildGameScene(engine::Node& root) {
    InstallConfiguration(root);
    InstallSound(root);
    InstallPopups(root);
    InstallEffects(root);
    InstallEconomy(root);
    InstallStartup(root);
    InstallBoard(root);
    // TODO(levels): the level manager, with the builder as its child, in place of this.
    LevelEditor& builder = root.AddChild("LevelEditor").Add<LevelEditor>();
    builder.CallAfter(0.2f, [&builder] {
        builder.Generate(LevelFile::Shipped(std::min(PlayerData::Level.Get() + 1, LevelFile::ShippedCount())));
    });
}

}  // namespace vintral
