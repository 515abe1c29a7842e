#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// Stands in the daily puzzle's place on the home screen before its level, with the level on its pill.
class DailyPuzzleLockedUIController final : public MainMenuColumnButtonBase {
public:
    static Ref<DailyPuzzleLockedUIController> Build(Node& parent);

    bool IsUIActive() const override { return _isUIActive; }

private:
    void OnCreate() override;
    void OnStart() override { InitUI(); }
    void InitUI();
    void OnSelfBtnClicked();

    Ref<ui::Text> lockedText;
    bool _isUIActive = false;
};

}  // namespace vintral
