#pragma once

#include "game/Game.h"

namespace vintral {

/// A gear in the top right corner of a page, which leads to the settings page. It slides in with its page.
class SettingsMainMenuButtonController final : public Component {
public:
    static Ref<SettingsMainMenuButtonController> Build(Node& parent);

    void Open();
    void Close();

private:
    void OnEnable() override { Open(); }
    void OnDisable() override { Close(); }

    Tween _slide;
};

}  // namespace vintral
