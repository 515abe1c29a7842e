/*
 * Settles connectivity by the first source that answers: the remote switch, a handler of
 * ConnectivityAnswer, then the system.
 */
#include "game/foundation/time/InternetChecker.h"

#include "engine/host/System.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/slots/Orders.h"

namespace vintral::InternetChecker {

bool IsConnected() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    // Without a remote manager the answer is also online.
    if (!remote || !remote->internetCheckEnabled) return true;
    bool isOnline = false;
    if (ConnectivityAnswer.RunUntilHandled(isOnline)) return isOnline;
    return System::IsNetworkReachable();
}

}  // namespace vintral::InternetChecker
