#pragma once

#include "game/landing/steps/ForcedPopupStep.h"

namespace vintral {

/// Opens the watch party's popup when the party has asked for it, and lasts until the popup and the reward screen of
/// the steps collected in it have closed.
class WatchPartyForcePopupShowStep final : public ForcedPopupStep {
public:
    WatchPartyForcePopupShowStep();
};

}  // namespace vintral
