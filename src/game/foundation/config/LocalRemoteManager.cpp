/*
 * Fills the board's speeds through RemoteManager's getters when it is created and, in the footage
 * build, takes the bobbin's size from a saved preference.
 */
#include "game/foundation/config/LocalRemoteManager.h"

#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/Prefs.h"

namespace vintral {

// Set in the constructor because RemoteManager::OnCreate reads it before this class's OnCreate
// runs.
LocalRemoteManager::LocalRemoteManager() : isSpecialEditorBuild(*LaunchMode::isFootage) {}

// Straight after RemoteManager.
int LocalRemoteManager::CreateOrder() const {
    return -999;
}

void LocalRemoteManager::OnCreate() {
    // The defaults passed here replace the field initializers: without a remote value this becomes
    // 0.04, not 0.05.
    obiRopeSpeed = RemoteManager::GetFloat("obiRopeSpeed", 0.04f);
    knotsHandlerMoveDownSpeed = RemoteManager::GetFloat("moveDownSpeed", 0.25f);
    bobbinRopeOpenSpeed = RemoteManager::GetFloat("bobbinRopeOpenSpeed", 1);
    knotsHandlerDecreaseZValue = RemoteManager::GetFloat("knotsHandlerZValue", 2.6f);
    if (!isSpecialEditorBuild) return;

    const int usualCount = bobbinRopeCount;
    bobbinRopeCount = Prefs::GetInt("RequiredKnotCount", usualCount);
    // With 120 knots against the usual 60 this gives 2, replacing the speed read above.
    bobbinRopeOpenSpeed = static_cast<float>(bobbinRopeCount) / static_cast<float>(usualCount);
}

}  // namespace vintral
