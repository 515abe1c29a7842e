#pragma once

#include "game/offers/common/OfferForcePopupStep.h"

namespace vintral {

/// Opens the endless stitch's popup when the endless stitch has asked for it, and waits until it is closed.
class EndlessStitchForcePopupShowStep final : public OfferForcePopupStep {
public:
    EndlessStitchForcePopupShowStep();
};

}  // namespace vintral
