#pragma once

#include "engine/json/Record.h"

namespace vintral {

/// How the rainbow yarn's meter behaves inside a level.
struct RainbowInGameSettings {
    /// One use serves at most this many bobbins, and shares out this many times `fillUnitPerBobbin` blocks of knots.
    int maxSelectableBobbin = 3;
    int fillUnitPerBobbin = 1;
    /// Completed bobbins that fill the meter.
    int targetActivationThreshold = 5;
    /// Seconds: a rope's flight, and its rest at the bobbin.
    float moveSpeed = 0.2f;
    float delayDuration = 0;
    /// Serves the fullest bobbins, not random ones.
    bool useSmartLogic = false;
    bool useDecayMode = false;
    float decayRatePerSecond = 0.05f;
    bool stopDecayWhenReady = true;
    float decayStartDelay = 1;
};

namespace RainbowYarnSystem {

struct RainbowYarnRemoteConfig : RainbowInGameSettings {
    static constexpr auto RemoteKey = "rainbow_yarn_remote_config";
    static RainbowYarnRemoteConfig RemoteDefault() {
        RainbowYarnRemoteConfig config;
        config.enabled = true;
        return config;
    }

    bool enabled = false;
    int unlockLevel = 150;
    /// Wins that arm the yarn.
    int threshold = 10;

    JSON_MEMBERS(enabled, unlockLevel, threshold, maxSelectableBobbin, fillUnitPerBobbin, targetActivationThreshold,
                 moveSpeed, delayDuration, useSmartLogic, useDecayMode, decayRatePerSecond, stopDecayWhenReady,
                 decayStartDelay)
};

}  // namespace RainbowYarnSystem
}  // namespace vintral
