#pragma once

#include <vector>

#include "game/foundation/Singleton.h"
#include "game/profile/names/NameInputRequestRemoteConfig.h"
#include "game/profile/records/NameInputPlayerData.h"

namespace vintral {

/// Decides when the name popup opens by itself, so that players who keep their generated name are asked for a real
/// one: at chosen levels, once after them for a player who skipped them, and when the league unlocks. It only records
/// the reason; the next landing on the home screen takes it and opens the popup.
class NameInputRequestManager final : public Singleton<NameInputRequestManager> {
public:
    enum class ForcePopupReason { None = 0, ShowLevel = 1, RequestAtLeagueFirstUnlock = 2 };

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};

    /// Each time the home screen opens.
    void OpenPopUp() { ScheduleNameInputRequest(ForcePopupReason::ShowLevel); }
    void ScheduleNameInputRequest(ForcePopupReason reason);

    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    /// The pending reason, which it clears; the current level counts as asked at either way, until the app restarts.
    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    /// The same, for a landing that shows something else in the popup's place.
    static void SkipAutoPopupForCurrentLanding() { (void)ConsumeAutoPopupForNextLanding(); }

    void GetMinMaxCharLimits(int& min, int& max) const;
    /// The saved record, as the popup last wrote it.
    NameInputPlayerData GetNameInputPlayerData() const;
    bool IsInitialized() const { return _isInitialized; }
    void Debug_PrintNIRPlayerData() const;

private:
    void OnCreate() override;
    void OnStart() override;
    static int CurrentLevel();

    /// The levels at which the popup was offered or passed over since the app started.
    static inline Static<std::vector<int>> shownLevels;

    NameInputRequestRemoteConfig _remoteConfig;
    bool _hasRemoteConfig = false;
    bool _isInitialized = false;
};

}  // namespace vintral
