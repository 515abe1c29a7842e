/*
 * Builds runtime passes from hand-made records and gives them to the pass manager. On start the
 * loader converts each record, loads saved progress into the result and hands the whole list over
 * in one call. With no records it logs an error and stops; with no manager the built passes are
 * dropped.
 */
#include "game/pass/config/BattlePassData.h"

#include "game/pass/BattlePassManager.h"
#include "game/pass/config/BattlePassFactory.h"
#include "game/pass/save/BattlePassSaveSystem.h"

namespace vintral {

DateTime DateTimeWrapper::ToDateTime() const {
    return DateTime::Utc(Year, Month, Day, Hour, Minute, Second);
}

BattlePassPtr BattlePassData::ToRuntime() const {
    auto pass = std::make_shared<BattlePass>();
    pass->Id = PassId;
    pass->ConfiguredDisplayName = DisplayName;
    pass->Theme = Theme;
    pass->StartDate = StartDate.ToDateTime();
    pass->EndDate = EndDate.ToDateTime();
    pass->ProductId = PremiumProductId;
    // As for a remote pass: the bank needs at least one point a conversion.
    pass->KeysPerConversion =
        BonusKeysPerConversion < 1 ? BattlePassFactory::DefaultBonusKeysPerConversion : BonusKeysPerConversion;
    pass->CoinsPerConversion = BonusCoinsPerConversion;
    pass->MaxBankCoins = MaxBonusBankCoins;
    for (const BattlePassTierData& tier : Tiers) {
        // The rewards are shared pointers, so the runtime tier and the record point at the same
        // reward objects.
        pass->Tiers.push_back({.TierLevel = tier.TierLevel,
                               .XPRequired = tier.XPRequired,
                               .FreeReward = tier.FreeReward,
                               .PremiumReward = tier.PremiumReward});
    }
    return pass;
}

void BattlePassLocalLoader::OnStart() {
    if (_passDatas.empty()) {
        Log::Error("[BattlePassLocalLoader] No BattlePassData assets assigned on " + node.name + ".");
        return;
    }
    BattlePassSaveSystem saves;
    std::vector<BattlePassPtr> passes;
    for (const BattlePassData& data : _passDatas) {
        BattlePassPtr pass = data.ToRuntime();
        // Progress goes in before the hand-over, so the manager is not given a pass ahead of its
        // load.
        saves.Load(*pass);
        passes.push_back(std::move(pass));
    }
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) {
        manager->AddActivePasses(std::move(passes));
    }
}

}  // namespace vintral
