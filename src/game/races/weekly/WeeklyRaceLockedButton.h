#pragma once

#include "game/foundation/save/PlayerData.h"
#include "game/menus/columns/LockedColumnButton.h"

namespace vintral {

/// Stands in a weekly race's place while its week is open and the player has not reached its level. It decides when
/// it starts, or when the race has started, and does not follow the week after that. `Race` is the race's manager.
template <class Race>
class WeeklyRaceLockedButton : public LockedColumnButton {
protected:
    void OnStart() override {
        const Ref<Race> race = Race::Instance();
        if (race && race->IsInitialized()) return InitUI();
        Race::OnManagerInitialized.Subscribe(this, &WeeklyRaceLockedButton::InitUI);
        SetEnabled(false);
        _isUIActive = false;
    }

    void OnDestroy() override { Race::OnManagerInitialized.Unsubscribe(this); }

    std::optional<int> LockedUntilLevel() const override {
        const Ref<Race> race = Race::Instance();
        if (!race || !race->IsInitialized() || PlayerData::LevelNumber() >= race->UnlockLevel() ||
            !race->HasActiveWindow()) {
            return {};
        }
        return race->UnlockLevel();
    }
};

}  // namespace vintral
