#pragma once

#include "game/landing/steps/ForcedPopupStep.h"

namespace vintral {

/// Opens the endless stitch's popup when the endless stitch has asked for it, and waits until it is closed.
class EndlessStitchForcePopupShowStep final : public ForcedPopupStep {
public:
    EndlessStitchForcePopupShowStep();
};

}  // namespace vintral
