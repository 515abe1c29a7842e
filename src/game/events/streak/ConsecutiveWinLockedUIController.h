#pragma once

#include "game/menus/columns/LockedColumnButton.h"

namespace vintral {

/// Stands in the win streak's place in the home screen's column while the streak is on but its level is ahead.
class ConsecutiveWinLockedUIController final : public LockedColumnButton {
public:
    static Ref<ConsecutiveWinLockedUIController> Build(Node& parent);

private:
    void OnCreate() override;
    void OnStart() override;
    std::optional<int> LockedUntilLevel() const override;
    std::string ToastText(int unlockLevel) const override;
};

}  // namespace vintral
