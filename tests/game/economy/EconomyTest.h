/*
 * Restarts the app into a single scene with the given settings; a derived test calls Start from
 * its constructor, or again midway when it needs other settings.
 */
#pragma once

#include "game/economy/InstallEconomy.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/menus/effects/InstallEffects.h"
#include "game/popups/InstallPopups.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

/// A scene with the shop and the reward screens, and no level, board or booster bar.
class EconomyTest : public AppTest {
protected:
    void Start(OlvendSDK::RemoteConfig::Variables configuration = {}) {
        Restart();
        // Set after the restart and before the scene loads, so that the installers run with this
        // configuration in place.
        OlvendSDK::RemoteConfig::GetInstance().variables = std::move(configuration);
        engine::Scenes::Register("Economy", [](engine::Node& root) {
            vintral::InstallConfiguration(root);
            vintral::InstallSound(root);
            vintral::InstallPopups(root);
            vintral::InstallEffects(root);
            vintral::InstallEconomy(root);
        });
        engine::Scenes::Load(0);
        Wait(0.3);
    }
};
