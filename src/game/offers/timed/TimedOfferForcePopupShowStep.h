#pragma once

#include "game/landing/steps/ForcedPopupStep.h"

namespace vintral {

/// Opens the timed offer's popup when its manager has asked for it: a new offer, or the interval since the last look
/// has passed.
class TimedOfferForcePopupShowStep final : public ForcedPopupStep {
public:
    TimedOfferForcePopupShowStep();
};

}  // namespace vintral
