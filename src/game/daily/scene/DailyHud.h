#pragma once

#include "game/Game.h"

namespace engine::ui {
class Text;
}

namespace vintral {
class CoinBar;
class DailyPuzzlePausePopUp;
}  // namespace vintral

namespace vintral::DailyPuzzleSystem {

/// The top of the daily board: the coins, the day's name and the pause button.
class DailyHud final : public Component {
public:
    static Ref<DailyHud> Build(Node& parent, Ref<DailyPuzzlePausePopUp> pause);

    Ref<CoinBar> coinBar;

private:
    void OnStart() override;
    void PausePressed();

    Ref<DailyPuzzlePausePopUp> pausePopUp;
    Ref<ui::Text> dayText;
};

}  // namespace vintral::DailyPuzzleSystem
