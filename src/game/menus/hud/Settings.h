#pragma once

#include "game/Game.h"
#include "game/foundation/slots/SlotTable.h"

namespace engine::ui {
class Image;
}

namespace vintral {

/// The pause popup of the daily puzzle's scene, which that feature opens from its folder. Pausing there does nothing
/// while nobody has joined.
inline SlotTable<> DailyPuzzlePause{"DailyPuzzlePause", {"DailyPuzzlePausePopUp"}};

/// The corner button: settings on the main menu, pause in a level. Sliding out puts the UI into level mode.
class Settings final : public Component {
public:
    /// `parent` is on the HUD's layer.
    static Ref<Settings> Build(Node& parent);

    void Open();
    void Close();
    void SetRetryState();
    void Tap();
    /// The daily puzzle's scene pauses through its own popup: a soft haptic, and the popup opens.
    void TapForDailyPuzzle();

private:
    void OnStart() override;
    void Park();

    Ref<ui::Image> icon;
    Tween _slide;
};

}  // namespace vintral
