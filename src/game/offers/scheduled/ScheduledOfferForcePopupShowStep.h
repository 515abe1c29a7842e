#pragma once

#include "game/landing/steps/ForcedPopupStep.h"

namespace vintral {

/// Opens the scheduled offer's popup when its manager has asked for it: a new offer, or the interval since the last
/// look has passed.
class ScheduledOfferForcePopupShowStep final : public ForcedPopupStep {
public:
    ScheduledOfferForcePopupShowStep();
};

}  // namespace vintral
