#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/AppTest.h"

/// One windowed feature as the clock walk plays it: every start is a new app on the data that the last one committed,
/// so that a start after a kill finds exactly what a killed game would.
class WalkedFeature {
public:
    virtual ~WalkedFeature() = default;

    /// Makes the feature's managers on the data as saved, with the remote records and the player's level that let it
    /// run, and steps the app until it has settled on the clock's window. The clock is pinned already.
    virtual void Start(AppTest& test) = 0;
    /// The window that the feature's record is in now, by its anchor's ticks; nothing while the feature shows no
    /// window (locked, waiting between windows).
    virtual std::optional<int64_t> Window() = 0;
    /// What the window holds, as the player could see it (progress, claims, multiplier, a lock, premium), as a text
    /// that two equal holdings share; not what the window pays as the clock leaves it (queued goods), which is gone
    /// from it when it comes back.
    virtual std::string Holding() = 0;
    /// One thing that a player does in the window: a win, a claim, a purchase, an advert watched. The app is stepped
    /// after it so that its saves commit.
    virtual void Act(AppTest& test, std::mt19937& random) = 0;
    /// Every good that the feature has paid since its last start or the last call, each as a key that names it within
    /// its window ("card 2", "tier 3 premium", "start reward stage 1"): a window must never pay one key twice.
    virtual std::vector<std::string> TakePaid() = 0;
};

/// The features that the walk plays, each registered by name from its own file with `RegisterWalkedFeature`.
using WalkedFeatureMaker = std::function<std::unique_ptr<WalkedFeature>()>;
std::vector<std::pair<std::string, WalkedFeatureMaker>>& WalkedFeatures();

struct WalkedFeatureRegistrar {
    WalkedFeatureRegistrar(std::string name, WalkedFeatureMaker make) {
        WalkedFeatures().emplace_back(std::move(name), std::move(make));
    }
};
