#pragma once

#include "game/Game.h"

namespace engine::ui {
class Image;
}

namespace vintral {

/// The corner button: settings on the main menu, pause in a level. Sliding out puts the UI into level mode.
class Settings final : public Component {
public:
    /// `parent` is on the HUD's layer.
    static Ref<Settings> Build(Node& parent);

    void Open();
    void Close();
    void SetRetryState();
    void Tap();
    // TODO(daily): TapForDailyPuzzle(): when dailyPuzzlePausePopUp is set, a soft haptic, and open it.

private:
    void OnStart() override;
    void Park();

    Ref<ui::Image> icon;
    Tween _slide;
};

}  // namespace vintral
