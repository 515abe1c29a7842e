/*
 * Decides when the profile button and its tutorial appear, from the remote unlock level, or a
 * built-in one without a remote manager, and the saved progress.
 */
#include "game/profile/FirstTimeProfileShower.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral::FirstTimeProfileShower {

namespace {
constexpr int DefaultUnlockLevel = 10;
}

int UnlockLevel() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    return remote ? remote->profileTutorialUnlockLevel : DefaultUnlockLevel;
}

bool TutorialEnabled() {
    return UnlockLevel() >= 0;
}

bool IsButtonUnlocked() {
    const int unlockLevel = UnlockLevel();
    // The saved level counts from 0: with 10 to reach, 8 stays locked and 9 unlocks.
    return unlockLevel < 0 || PlayerData::Level.Get() + 1 >= unlockLevel;
}

bool ShouldShowTutorial() {
    return TutorialEnabled() && IsButtonUnlocked() && !PlayerData::HasSeenProfileTutorial.Get();
}

void MarkSeen() {
    PlayerData::HasSeenProfileTutorial.Set(true);
}

}  // namespace vintral::FirstTimeProfileShower
