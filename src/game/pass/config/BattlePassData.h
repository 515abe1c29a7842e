#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/pass/model/BattlePass.h"

namespace vintral {

/// A date of a pass made by hand, in UTC.
struct DateTimeWrapper {
    int Year = 2026;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    engine::DateTime ToDateTime() const;
};

struct BattlePassTierData {
    int TierLevel = 0;
    int XPRequired = 0;
    std::shared_ptr<RewardData> FreeReward;
    std::shared_ptr<RewardData> PremiumReward;
};

/// A pass made by hand rather than read from "battle_pass_data": for a build that has no remote configuration.
struct BattlePassData {
    std::string PassId;
    int PassNo = 1;
    std::string DisplayName;
    BattlePassTheme Theme = BattlePassTheme::Default;
    DateTimeWrapper StartDate;
    DateTimeWrapper EndDate;
    std::string MinVersion;
    std::string MaxVersion;
    bool AutoRenew = false;
    int ActiveWindowDays = 7;
    bool RenewMonthly = false;
    std::vector<BattlePassTierData> Tiers;
    std::string PremiumProductId;
    int BonusKeysPerConversion = 20;
    int BonusCoinsPerConversion = 100;
    int MaxBonusBankCoins = 5000;

    /// The pass as set here, with no reward repaired and no claim id checked. It never renews.
    BattlePassPtr ToRuntime() const;
};

/// The passes of a build, by hand, as the remote configuration lists them: the renewing ones and the dated ones.
struct BattlePassExportCollection {
    std::vector<BattlePassData> AutoPassDataList;
    std::vector<BattlePassData> LegacyPassDataList;
};

/// Hands the passes made by hand to the manager, each with its saved progress.
class BattlePassLocalLoader final : public Component {
public:
    std::vector<BattlePassData> _passDatas;

private:
    void OnStart() override;
};

}  // namespace vintral
