#pragma once

#include <atomic>
#include <optional>

#include "engine/core/SecondTimer.h"

namespace BrevandGames::Advertisements {

/// Holds a format back until the player has spent some time in the game, over all runs. It counts down on a worker
/// thread, so the main thread may see it a tick late.
class PlayTimeLock {
public:
    ~PlayTimeLock();

    /// Once only.
    void Start(int delaySeconds);
    bool IsLocked() const { return _isLocked; }
    int RemainingSeconds() const { return _remainingTime; }

private:
    void Tick();

    std::atomic<int> _remainingTime = 0;
    std::atomic<bool> _isLocked = false;
    std::optional<engine::SecondTimer> _timer;
};

}  // namespace BrevandGames::Advertisements
