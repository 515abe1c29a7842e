#pragma once

#include "services/mediation/rules/AdShowResult.h"
#include "services/mediation/rules/PlayTimeLock.h"

namespace BrevandGames::Advertisements {

/// Whether the publisher lets a banner show. It is advice for the caller: loading and showing do not ask.
class BannerRules {
public:
    void InitBannerRules();
    /// Decides, and reports the decision.
    AdShowResult Check(bool isAdFreeDay) const;

private:
    bool _bannerRulesInitialized = false;
    bool _isBannerEnabled = false;
    int _firstBannerDelay = 0;
    PlayTimeLock _bannerDelayTimer;
};

}  // namespace BrevandGames::Advertisements
