#pragma once

#include "engine/ui/Pointer.h"
#include "game/Game.h"
#include "game/foundation/sound/AudioManager.h"

namespace vintral {

/// Clicks when the pointer is released, for an area that is not a button: those click by themselves.
class ButtonSound final : public Component, public ui::PressHandler {
private:
    void OnPointerUp(const ui::PointerEvent&) override { AudioManager::Instance()->PlaySound(SoundName::ButtonTap); }
};

}  // namespace vintral
