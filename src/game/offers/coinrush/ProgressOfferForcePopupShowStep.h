#pragma once

#include "game/landing/steps/ForcedPopupStep.h"

namespace vintral {

/// Opens the coin rush's popup when the coin rush has asked for it, and waits until it and its rules have closed.
class ProgressOfferForcePopupShowStep final : public ForcedPopupStep {
public:
    ProgressOfferForcePopupShowStep();
};

}  // namespace vintral
