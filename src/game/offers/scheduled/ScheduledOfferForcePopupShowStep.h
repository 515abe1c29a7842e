#pragma once

#include "game/offers/common/OfferForcePopupStep.h"

namespace vintral {

/// Opens the scheduled offer's popup when its manager has asked for it: a new offer, or the interval since the last
/// look has passed.
class ScheduledOfferForcePopupShowStep final : public OfferForcePopupStep {
public:
    ScheduledOfferForcePopupShowStep();
};

}  // namespace vintral
