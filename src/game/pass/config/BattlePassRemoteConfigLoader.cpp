#include "game/pass/config/BattlePassRemoteConfigLoader.h"

#include "game/collection/CollectionManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/time/AppVersionUtils.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/config/BattlePassFactory.h"
#include "services/device/AppInfo.h"

namespace vintral {
namespace {

using CollectionSystem::CollectionManager;

/// After the card collection (-150), which it waits for, and ahead of the user interface (0): a game scene after the
/// first of the run opens the home screen as it starts, and that landing would find a manager without passes, which
/// a pass made anew by the developer menu then lacks until the next landing.
constexpr int StartsAt = -140;

/// Thrown for a version bound that does not parse: it ends the load, as a bad date does.
struct BadVersion : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<int> AppVersion() {
    return AppVersionUtils::ParseDottedVersion(device::AppInfo::Version()).value_or(std::vector<int>{0, 0, 0});
}

bool IsWithin(const std::vector<int>& app, const std::string& minVersion, const std::string& maxVersion) {
    const auto bound = [](const std::string& text) {
        std::optional<std::vector<int>> parsed = AppVersionUtils::ParseDottedVersion(text);
        if (!parsed) throw BadVersion("battle_pass_data: the version '" + text + "' does not parse");
        return *parsed;
    };
    if (!minVersion.empty() && AppVersionUtils::CompareDottedVersions(app, bound(minVersion)) < 0) return false;
    if (!maxVersion.empty() && AppVersionUtils::CompareDottedVersions(app, bound(maxVersion)) > 0) return false;
    return true;
}

void Load(BattlePassManager& manager, const RemoteBattlePassConfig& config) {
    const std::vector<int> app = AppVersion();
    std::vector<BattlePassPtr> dated;
    for (const PassConfig& pass : config.passes.value_or(std::vector<PassConfig>{})) {
        if (IsWithin(app, pass.minVersion, pass.maxVersion)) dated.push_back(BattlePassFactory::CreateFromConfig(pass));
    }

    std::vector<const AutoPassConfig*> usable;
    for (const std::shared_ptr<AutoPassConfig>& entry :
         config.autoPasses.value_or(decltype(config.autoPasses)::value_type{})) {
        if (!entry) continue;
        if (!entry->passId.empty() && !entry->startDate.empty() && !entry->tiers.empty() &&
            IsWithin(app, entry->minVersion, entry->maxVersion)) {
            usable.push_back(entry.get());
        } else if (entry->autoRenew) {
            Log::Error("autoPass '" + entry->passId +
                       "' has autoRenew enabled but its config is invalid; skipping it.");
        }
    }
    const AutoPassConfig* chosen = nullptr;
    for (const AutoPassConfig* entry : usable) {
        if (!entry->autoRenew) continue;
        if (chosen) {
            Log::Warning("battle_pass_data: multiple autoPasses entries have autoRenew enabled; using the first one.");
            break;
        }
        chosen = entry;
    }
    for (const AutoPassConfig* entry : usable) {
        if (entry != chosen && manager.TryWindDownAutoPass(*entry)) return;
    }
    if (chosen) {
        if (BattlePassFactory::HasAutoPassStartDateReached(*chosen)) {
            if (!manager.TryDeferAutoRenewForActiveLegacyPass(*chosen, dated)) manager.InitializeAutoRenewPass(*chosen);
            return;
        }
        if (!config.passes) return;
    } else if (!config.passes) {
        Log::Error(
            "No usable pass source in battle_pass_data: no autoRenew-enabled autoPasses entry and 'passes' is "
            "missing.");
        return;
    }
    manager.AddActivePasses(std::move(dated));
}

}  // namespace

int BattlePassRemoteConfigLoader::StartOrder() const {
    return StartsAt;
}

void BattlePassRemoteConfigLoader::OnStart() {
    if (!BattlePassManager::Instance()) {
        Log::Error("BattlePassRemoteConfigLoader: no BattlePassManager in this scene, skipping.");
        return;
    }
    const std::string json = RemoteManager::GetString(RemoteBattlePassConfig::RemoteKey, "");
    if (json.empty()) {
        Log::Error("Couldn't load battlepass config");
        return;
    }
    // A card pack becomes coins only while the collection is closed, which it knows once it has started.
    const Ref<CollectionManager> collection = CollectionManager::Instance();
    if (collection && !collection->IsInitialized()) {
        _pendingJson = json;
        CollectionManager::OnInitialized.Subscribe(this, [this] {
            CollectionManager::OnInitialized.Unsubscribe(this);
            if (BattlePassManager::Instance()) InitializeFromRemote(std::exchange(_pendingJson, {}));
        });
        return;
    }
    InitializeFromRemote(json);
}

void BattlePassRemoteConfigLoader::OnDestroy() {
    CollectionManager::OnInitialized.Unsubscribe(this);
}

void BattlePassRemoteConfigLoader::InitializeFromRemote(const std::string& json) {
    if (json.empty()) {
        Log::Error("Json is empty");
        return;
    }
    const std::optional<RemoteBattlePassConfig> config = TryFromJson<RemoteBattlePassConfig>(json, JsonMode::Tolerant);
    if (!config) {
        Log::Error("Failed to parse remote config JSON");
        return;
    }
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    if (!manager) return;
    try {
        Load(*manager, *config);
    } catch (const std::runtime_error& error) {
        // A bad date or version ends the load: no pass until the next launch.
        Log::Error(error.what());
    }
}

}  // namespace vintral
