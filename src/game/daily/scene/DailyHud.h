#pragma once

#include "game/Game.h"

namespace engine::ui {
class Text;
}

namespace vintral {
class CoinBar;
}  // namespace vintral

namespace vintral::DailyPuzzleSystem {

/// The top of the daily board: the coins, the day's name and the pause button, which opens whatever pause has joined.
class DailyHud final : public Component {
public:
    static Ref<DailyHud> Build(Node& parent);

    Ref<CoinBar> coinBar;

private:
    void OnStart() override;
    void PausePressed();

    Ref<ui::Text> dayText;
};

}  // namespace vintral::DailyPuzzleSystem
