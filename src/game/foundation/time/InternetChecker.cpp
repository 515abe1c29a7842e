#include "game/foundation/time/InternetChecker.h"

#include "engine/host/System.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral::InternetChecker {

bool IsConnected() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    if (!remote || !remote->internetCheckEnabled) return true;
    // TODO(league): LeagueManager::IsOnline() decides when there is a LeagueManager.
    return System::IsNetworkReachable();
}

}  // namespace vintral::InternetChecker
