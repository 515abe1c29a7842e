#pragma once

#include "game/offers/common/OfferForcePopupStep.h"

namespace vintral {

/// Opens the timed offer's popup when its manager has asked for it: a new offer, or the interval since the last look
/// has passed.
class TimedOfferForcePopupShowStep final : public OfferForcePopupStep {
public:
    TimedOfferForcePopupShowStep();
};

}  // namespace vintral
