#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace vintral {

/// The options, from the main menu's corner button.
class SettingsPopUp final : public PopUpBase {
public:
    static Ref<SettingsPopUp> Build(Node& parent);
};

}  // namespace vintral
