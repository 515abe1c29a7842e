#pragma once

#include "game/foundation/Singleton.h"
#include "game/foundation/save/PlayerData.h"
#include "services/publisher/Olvend.h"

namespace vintral {

/// A probe for checking that writes made as the app leaves or returns reach the remote save: each such event takes a
/// life. No shipped scene holds it.
class LifeDemo final : public Singleton<LifeDemo> {
public:
    LifeDemo() { DontDestroyLoad = true; }

private:
    void OnFocus(bool focused) override { OnPause(!focused); }
    void OnPause(bool /*paused*/) override {
        PlayerData::CurrentLifeCount.Add(-1);
        OlvendSDK::Olvend::SaveStorage();
    }
};

}  // namespace vintral
