#pragma once

#include "game/offers/common/OfferForcePopupStep.h"

namespace vintral {

/// Opens the coin rush's popup when the coin rush has asked for it, and waits until it and its rules have closed.
class ProgressOfferForcePopupShowStep final : public OfferForcePopupStep {
public:
    ProgressOfferForcePopupShowStep();
};

}  // namespace vintral
