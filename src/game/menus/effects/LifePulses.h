#pragma once

#include "game/menus/effects/IconAnimations.h"

namespace vintral {

/// The slow beat of a popup's heart.
class HeartPulse final : public IAnimateIcon {
private:
    Routine Animate() override;
    void OnDisable() override;
};

/// The quick flutter of a life that is about to be lost.
class LifeIconPulse final : public IAnimateIcon {
private:
    Routine Animate() override;
};

}  // namespace vintral
