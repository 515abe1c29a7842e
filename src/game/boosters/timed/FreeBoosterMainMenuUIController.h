#pragma once

#include <array>

#include "engine/core/TimeSpan.h"
#include "game/Game.h"
#include "game/boosters/BoosterKind.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// The main menu's badges: one with a countdown for each free booster whose period runs.
class FreeBoosterMainMenuUIController final : public Component {
public:
    /// In the middle of its parent until the menu opens.
    static Ref<FreeBoosterMainMenuUIController> Build(Node& parent);

    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnStart() override;
    void Place();
    void RefreshAll();
    void ShowBadge(int boosterID, bool isShown);
    void ShowRemaining(int boosterID, TimeSpan remaining);

    /// By booster id.
    std::array<Ref<Node>, BoosterId::Count> _roots;
    std::array<Ref<ui::Text>, BoosterId::Count> _timerTexts;
    bool _isOpen = false;
};

}  // namespace vintral
