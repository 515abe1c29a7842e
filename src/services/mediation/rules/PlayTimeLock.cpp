#include "services/mediation/rules/PlayTimeLock.h"

#include "services/publisher/OlvendCore.h"

namespace BrevandGames::Advertisements {

PlayTimeLock::~PlayTimeLock() {
    // A tick uses `_timer`, so the last one must end before that is taken apart.
    if (_timer) _timer->Stop();
}

void PlayTimeLock::Start(int delaySeconds) {
    const auto core = OlvendSDK::OlvendCore::Instance();
    const int64_t remaining = delaySeconds - (core ? core->TimeSpend() / 1000 : 0);
    if (remaining < 1) return;
    _remainingTime = static_cast<int>(remaining);
    _isLocked = true;
    _timer.emplace([this] { Tick(); });
}

void PlayTimeLock::Tick() {
    if (_remainingTime > 0) {
        --_remainingTime;
        return;
    }
    _timer->Stop();
    _isLocked = false;
}

}  // namespace BrevandGames::Advertisements
