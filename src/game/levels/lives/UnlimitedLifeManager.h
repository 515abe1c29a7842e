#pragma once

#include "game/foundation/Singleton.h"

namespace vintral {

/// Starts and ends the periods in which no life is spent.
class UnlimitedLifeManager final : public Singleton<UnlimitedLifeManager> {
public:
    /// Grants `hr` seconds, on top of a period that is running.
    static void StartUnlimitedLives(int hr);
    static void DisabledUnlimitedLives();

private:
    void OnStart() override;
};

}  // namespace vintral
