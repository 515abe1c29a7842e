/*
 * Checks at each opening of the home screen whether to ask for a name, and leaves the reason in a
 * static value for the landing step registered here. The saved record, the remote config and the
 * levels already asked at in this run decide together. Taking the reason clears it and marks the
 * level.
 */
#include "game/profile/names/NameInputRequestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/profile/names/NameInputForcePopupShowStep.h"

namespace vintral {

void NameInputRequestManager::OnCreate() {
    Singleton::OnCreate();
    // The home screen may call this before OnStart has read the config; ScheduleNameInputRequest
    // does nothing until then.
    MainMenuOpening.Join("NameInputRequestManager.OpenPopUp", *this, [this] { OpenPopUp(); });
    LandingStepOrder.Join("NameInputForcePopupShowStep", *this,
                          [] { return std::make_unique<NameInputForcePopupShowStep>(); });
}

void NameInputRequestManager::OnStart() {
    _remoteConfig = RemoteManager::RecordOrDefault<NameInputRequestRemoteConfig>();
    // A remote maxNameLength of 12 becomes 20, and a negative maxForceShowCount becomes 0, which
    // stops all requests.
    _remoteConfig.Clamp();
    _hasRemoteConfig = true;
    (void)GetNameInputPlayerData();
    _isInitialized = true;
}

int NameInputRequestManager::CurrentLevel() {
    // The saved level counts from 0 and the config from 1: a saved 19 is level 20.
    return PlayerData::Level.Get() + 1;
}

void NameInputRequestManager::ScheduleNameInputRequest(ForcePopupReason reason) {
    if (!_isInitialized || !_remoteConfig.isEnabled) return;
    // The popup writes the record; its latest word decides.
    const NameInputPlayerData data = GetNameInputPlayerData();
    const int level = CurrentLevel();
    if (data.hasChangedName || std::ranges::find(*shownLevels, level) != shownLevels->end() ||
        data.forceShownCount >= _remoteConfig.maxForceShowCount) {
        return;
    }
    const std::vector<int>& levels = _remoteConfig.levelsToShow;
    switch (reason) {
        // The league request does not look at the listed levels, but the checks above still hold
        // for it.
        case ForcePopupReason::RequestAtLeagueFirstUnlock: SchedulePopupForNextLanding(reason); break;
        case ForcePopupReason::ShowLevel:
            // With no levels listed there is nothing to ask at, nor anything to have passed.
            if (levels.empty()) return;
            // With levels 20 and 40 listed, level 20 asks and level 30 does not. Level 41 asks
            // only if the popup was never forced open before.
            if (std::ranges::find(levels, level) != levels.end() ||
                (level > std::ranges::max(levels) && data.forceShownCount == 0)) {
                SchedulePopupForNextLanding(reason);
            }
            break;
        case ForcePopupReason::None: break;
    }
}

NameInputRequestManager::ForcePopupReason NameInputRequestManager::ConsumeAutoPopupForNextLanding() {
    const ForcePopupReason reason = *ForcePopupForNextLanding;
    // A level may be added twice without harm, since only its presence is looked up.
    shownLevels->push_back(CurrentLevel());
    ForcePopupForNextLanding = ForcePopupReason::None;
    return reason;
}

NameInputPlayerData NameInputRequestManager::GetNameInputPlayerData() const {
    return NameInputPlayerData::Load(
        "[NameInputRequestManager] Failed to load playerData, falling down to default playerData: ");
}

void NameInputRequestManager::GetMinMaxCharLimits(int& min, int& max) const {
    // Before the config is read, the built-in limits of 3 and 20 apply.
    min = _hasRemoteConfig ? _remoteConfig.minNameLength : NameInputRequestRemoteConfig::ShortestName;
    max = _hasRemoteConfig ? _remoteConfig.maxNameLength : NameInputRequestRemoteConfig::LongestName;
}

void NameInputRequestManager::Debug_PrintNIRPlayerData() const {
    engine::Log::Info("[NameInputRequestManager] NIRPlayerData: " + engine::ToJson(GetNameInputPlayerData()));
}

}  // namespace vintral
