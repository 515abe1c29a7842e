// The season pass as the clock walk plays it: the whole game on the shipped renewing pass, its season's end answered
// as the player would (the pass-over popup continued, the rewards taken, the bank claimed). A reward is paid when it is
// marked claimed once reached, by a claim on the pass's screen, by a season's end, or as the clock leaves a season; so
// the goods paid are read from the saved seasons against what they held when last read, and a season whose entry goes
// has paid every reward it had reached.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>

#include "app/setup/Launch.h"
#include "app/setup/PublisherScene.h"
#include "engine/json/Record.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/landing/LandingStepList.h"
#include "game/menus/UserInterface.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/rewards/BattlePassExpiryNotifier.h"
#include "game/pass/rewards/BattlePassRewardService.h"
#include "services/publisher/Olvend.h"
#include "support/ClockWalk.h"

namespace vintral {
namespace {

/// What the walk last read of each season's claims, kept in a file beside the test so that a start killed by the
/// kernel leaves it as the store does: written whole before the goods read are told.
struct Claims {
    std::map<std::string, std::set<std::string>> claimed;
    /// The rewards of each season that its points had reached, premium ones where bought, when last read.
    std::map<std::string, std::set<std::string>> owed;
    JSON_MEMBERS(claimed, owed)
};

class SeasonPassWalk final : public WalkedFeature {
public:
    SeasonPassWalk()
        : _memory(std::filesystem::temp_directory_path() / fmt::format("season-pass-walk-{}.json", ::getpid())) {}
    ~SeasonPassWalk() override {
        std::filesystem::remove(_memory);
        std::filesystem::remove(_memory.string() + ".next");
    }

    void Start(AppTest& test) override {
        PlayerData::Level.Set(40);
        HoldBackLaterLandingSteps({});
        LaunchOptions options;
        options.configuration = OlvendSDK::RemoteConfig::ReadFile(RemoteConfigFile(options));
        (*options.configuration)["collection_remote_config"] = R"({"isEnabled": false})";
        Launch(options);
        const auto ready = [] { return UserInterface::IsOnMainMenu() && *BattlePassManager::PassesInitialized; };
        for (int step = 0; step < 900 && !ready(); ++step) test.Step();
        const Ref<BattlePassExpiryNotifier> notifier = Scenes::Find<BattlePassExpiryNotifier>(Inactive::Include);
        if (!ready() || !notifier) return;
        // A season's end as the player meets it: continued at once, its rewards' screen tapped, its bank claimed.
        Action next;
        BattlePassPtr bank;
        notifier->passOverPopupTemplate = [&](Node& parent, const BattlePassPtr&, Action onContinue) -> Ref<Node> {
            next = std::move(onContinue);
            return parent.AddChild("passOver");
        };
        notifier->bonusBankPopupTemplate = [&](Node& parent, const BattlePassPtr& pass) -> Ref<Node> {
            bank = pass;
            return parent.AddChild("bank");
        };
        RewardUIManager::IsAutoTap = true;
        for (int end = 0; end < 3; ++end) {
            Manager().NotifyTimerExpiredPasses(true);
            if (!notifier->HasPendingExpiry() || !notifier->ShowPendingExpiryPopup() || !next) break;
            std::exchange(next, {})();
            for (int step = 0; step < 1200 && !bank && !notifier->IsExpiryFlowComplete(); ++step) test.Step();
            if (bank) BattlePassRewardService::ClaimBonusBank(std::exchange(bank, nullptr), {});
            test.Step(2);
        }
        notifier->passOverPopupTemplate = {};
        notifier->bonusBankPopupTemplate = {};
        test.Step();
    }

    std::optional<int64_t> Window() override {
        const Ref<BattlePassManager> manager = BattlePassManager::Instance();
        const BattlePassPtr pass = manager ? manager->FirstActivePass() : nullptr;
        if (!pass || !pass->IsAutoRenew) return std::nullopt;
        return pass->StartDate.Ticks();
    }

    std::string Holding() override {
        // A reached reward is the player's whether claimed yet or paid as the season is left.
        const BattlePassPtr pass = Manager().FirstActivePass();
        std::set<std::string> taken = pass->ClaimedRewardIds;
        for (const BattlePassTier& tier : pass->Tiers) {
            if (!pass->IsReached(tier)) continue;
            for (const bool premium : {false, true}) {
                const std::shared_ptr<RewardData>& reward = tier.Reward(premium);
                if (!reward || (premium && !pass->IsPremium)) continue;
                taken.insert(reward->rewardId);
                for (const RewardData& item : reward->Contents()) taken.insert(item.rewardId);
            }
        }
        return fmt::format("points {} premium {} taken {}", pass->XP, pass->IsPremium, fmt::join(taken, ","));
    }

    void Act(AppTest& test, std::mt19937& random) override {
        const BattlePassPtr pass = Manager().FirstActivePass();
        if (!pass) return;
        switch (random() % 4) {
            case 0:
            case 1:
                // A won level's points.
                Manager().AddXp(BattlePassManager::WinPoints(static_cast<int>(random() % 4)));
                break;
            case 2:
                if (!pass->IsPremium) Manager().PurchasePremium(pass->Id, "walk");
                break;
            default:
                // As the pass's screen claims one side of a tier: the first reached and not taken.
                for (const BattlePassTier& tier : pass->Tiers) {
                    if (!pass->IsReached(tier)) continue;
                    for (const bool premium : {false, true}) {
                        const std::shared_ptr<RewardData>& reward = tier.Reward(premium);
                        if (!reward || (premium && !pass->IsPremium) || pass->IsClaimed(reward.get())) continue;
                        Manager().ClaimReward(pass->Id, tier.TierLevel, premium);
                        test.Step();
                        return;
                    }
                }
        }
        test.Step();
    }

    std::vector<std::string> TakePaid() override {
        Claims last = engine::TryFromJson<Claims>(ReadMemory()).value_or(Claims());
        std::vector<std::string> paid;
        const Ref<BattlePassManager> manager = BattlePassManager::Instance();
        const BattlePassPtr shown = manager ? manager->FirstActivePass() : nullptr;
        if (shown) {
            // The thresholds of each reward, the items of a chest among them, from the pass's tiers.
            std::map<std::string, std::pair<int, bool>> rewards;
            for (const BattlePassTier& tier : shown->Tiers) {
                for (const bool premium : {false, true}) {
                    const std::shared_ptr<RewardData>& reward = tier.Reward(premium);
                    if (!reward) continue;
                    rewards[reward->rewardId] = {tier.XPRequired, premium};
                    for (const RewardData& item : reward->Contents())
                        rewards[item.rewardId] = {tier.XPRequired, premium};
                }
            }
            const std::vector<SaveEntry> entries =
                PlayerData::BattlePassSaves.Load<SaveContainer>("", SaveContainer{}).entries;
            for (const SaveEntry& entry : entries) {
                std::set<std::string>& known = last.claimed[entry.passId];
                const std::set<std::string> now(entry.data.ClaimedRewardIds.begin(), entry.data.ClaimedRewardIds.end());
                for (const std::string& id : now) {
                    const auto found = rewards.find(id);
                    const bool reached = found == rewards.end() || (entry.data.XP >= found->second.first &&
                                                                    (!found->second.second || entry.data.IsPremium));
                    if (reached && !known.contains(id)) paid.push_back(fmt::format("{} of {}", id, entry.passId));
                }
                known = now;
                std::set<std::string>& owed = last.owed[entry.passId];
                owed.clear();
                for (const auto& [id, threshold] : rewards) {
                    if (entry.data.XP >= threshold.first && (!threshold.second || entry.data.IsPremium))
                        owed.insert(id);
                }
            }
            // A season whose entry the keeper no longer keeps has paid what it had reached as it was left.
            for (auto season = last.owed.begin(); season != last.owed.end();) {
                if (std::ranges::find(entries, season->first, &SaveEntry::passId) != entries.end()) {
                    ++season;
                    continue;
                }
                for (const std::string& id : season->second) {
                    EXPECT_TRUE(last.claimed[season->first].contains(id))
                        << season->first << " went with " << id << " reached and not paid";
                }
                season = last.owed.erase(season);
            }
        }
        // Whole or not at all, as a kill may fall in the middle of the write.
        const std::filesystem::path next = _memory.string() + ".next";
        std::ofstream(next, std::ios::trunc) << engine::ToJson(last);
        std::filesystem::rename(next, _memory);
        return paid;
    }

private:
    static BattlePassManager& Manager() { return *BattlePassManager::Instance(); }

    std::string ReadMemory() const {
        std::ifstream in(_memory);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path _memory;
};

const WalkedFeatureRegistrar registrar{"the season pass", [] { return std::make_unique<SeasonPassWalk>(); }};

}  // namespace
}  // namespace vintral
