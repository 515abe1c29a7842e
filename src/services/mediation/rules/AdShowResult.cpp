/*
 * Adds the days since install and the remotely set number of ad-free days to a rule's report.
 */
#include "services/mediation/rules/AdShowResult.h"

#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {

void DescribeAdFreePeriod(Params& report) {
    report.Set("days_since_install", OlvendCore::Instance()->DaysSinceInstall())
        .Set("ad_free_days", Remote().GetInt("ad_free_days", 1));
}

}  // namespace BrevandGames::Advertisements
