#pragma once

#include "engine/ui/Pointer.h"
#include "game/Game.h"

namespace engine::ui {
class Button;
}

namespace vintral {

/// Tells of taps on a button while it cannot be pressed, so that a screen can say why.
class PlayButtonDisabledTapRelay final : public Component, public ui::PressHandler {
public:
    Event<> OnDisabledTapped;

private:
    void OnCreate() override;
    void OnPointerClick(const ui::PointerEvent&) override;

    Ref<ui::Button> button;
};

}  // namespace vintral
