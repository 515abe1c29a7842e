#pragma once

#include "game/races/token/VidEdudManager.h"
#include "game/races/weekly/WeeklyRaceLockedButton.h"

namespace vintral {

/// Stands in the token race's place while its week is open and the player has not reached its level. It decides once,
/// when it starts or when the race has started.
class VidEdudLockedUIController final : public WeeklyRaceLockedButton<VidEdudManager> {
public:
    static Ref<VidEdudLockedUIController> Build(Node& parent);

private:
    void OnCreate() override;
    std::string ToastText(int unlockLevel) const override;
};

}  // namespace vintral
