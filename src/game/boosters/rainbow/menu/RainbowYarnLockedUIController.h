#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Text;
}

namespace vintral::RainbowYarnSystem {

/// Stands in the meter's place on the home screen until the rainbow yarn's level.
class RainbowYarnLockedUIController final : public MainMenuColumnButtonBase {
public:
    static Ref<RainbowYarnLockedUIController> Build(Node& parent);

    bool IsUIActive() const override { return _isUIActive; }

private:
    int StartOrder() const override;
    void OnCreate() override;
    void OnStart() override { InitUI(); }
    void InitUI();
    void OnSelfBtnClicked();

    Ref<ui::Text> lockedText;
    bool _isUIActive = false;
};

}  // namespace vintral::RainbowYarnSystem
