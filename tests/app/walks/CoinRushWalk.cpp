// The coin rush as the clock walk plays it: three tiers at one, three and five wins, the product bought and the tiers
// claimed as the popup does. A tier is paid when it is marked claimed once reached in a bought week, by a claim, by
// the start that finds the week over, or as the week is left (its coins banked for the next start); so the goods paid
// are read from the records, the one in play and those kept aside, against what they held when last read. The coins
// that reach the player, with those banked, are every tier paid, and a week whose record goes has paid every tier it
// owed, bought and reached.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/json/Record.h"
#include "engine/scene/Node.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "support/ClockWalk.h"

namespace vintral {
namespace {

using Tier = ProgressOfferRemoteConfig::Tier;

/// What the walk last read of each week's tiers, kept in a file beside the test so that a start killed by the kernel
/// leaves it as the store does: written before the goods read are told.
struct Claims {
    std::map<int64_t, std::set<int>> claimed;
    /// The tiers of each week that were bought and reached, and so the player's, when last read.
    std::map<int64_t, std::set<int>> owed;
    /// The coins of the tiers paid, and what the player held before the first.
    int64_t coins = 0;
    std::optional<int64_t> held;
    JSON_MEMBERS(claimed, owed, coins, held)
};

class CoinRushWalk final : public WalkedFeature {
public:
    CoinRushWalk()
        : _memory(std::filesystem::temp_directory_path() / fmt::format("coin-rush-walk-{}.json", ::getpid())) {}
    ~CoinRushWalk() override {
        std::filesystem::remove(_memory);
        std::filesystem::remove(_memory.string() + ".next");
    }

    void Start(AppTest& test) override {
        PlayerData::Level.Set(199);
        ProgressOfferRemoteConfig config;
        config.enabled = true;
        config.productId = "walk.rush";
        for (const Tier& tier : Tiers()) config.tiers.push_back(tier);
        auto& remote = Node::Create("remote").Add<RemoteManager>();
        auto& record = remote.Record<SegmentedProgressOfferRemoteConfig>();
        record.enabled = true;
        record.ltvBands = {LtvBand<ProgressOfferRemoteConfig>{0, 1e6, config}};
        _manager = &Node::Create("rush").Add<ProgressOfferManager>();
        _manager->Initialize();
        test.Step(2);
    }

    std::optional<int64_t> Window() override {
        if (_manager->CurrentState() != CycleState::Active) return std::nullopt;
        return Saved().lastProgressAnchorUtcTicks;
    }

    std::string Holding() override {
        // A reached tier of a bought week is the player's whether claimed yet or paid as the week is left.
        const ProgressOfferPlayerData saved = Saved();
        std::set<int> claimed(saved.claimedTierIds.begin(), saved.claimedTierIds.end());
        for (const Tier& tier : Tiers()) {
            if (saved.purchased && saved.totalWinCount >= tier.targetWinCount) claimed.insert(tier.id);
        }
        return fmt::format("wins {} bought {} claimed {}", saved.totalWinCount, saved.purchased,
                           fmt::join(claimed, ","));
    }

    void Act(AppTest& test, std::mt19937& random) override {
        switch (random() % 3) {
            case 0: _manager->OnLevelCompleted(); break;
            case 1:
                if (!_manager->IsPurchased() && _manager->ShouldShowSystem()) _manager->SetPurchased(true);
                break;
            default:
                // As the popup claims a card: a reached tier of a bought week, once.
                if (!_manager->IsPurchased()) break;
                for (const Tier& tier : _manager->GetTiersOrdered()) {
                    if (!_manager->IsTierReached(tier) || _manager->IsTierClaimed(tier.id)) continue;
                    Inventory::Coin.Add(tier.rewardCoinCount, std::string(ProgressOfferManager::Source), true);
                    _manager->MarkTierClaimed(tier.id);
                    break;
                }
        }
        test.Step();
    }

    std::vector<std::string> TakePaid() override {
        Claims last = engine::TryFromJson<Claims>(ReadMemory()).value_or(Claims());
        std::vector<std::string> paid;
        const ProgressOfferPlayerData saved = Saved();
        if (!last.held) last.held = int64_t{Inventory::Coin.Value()} + saved.pendingUnclaimedCoins;
        std::vector<ProgressOfferPlayerData> records{saved};
        for (const std::string& text : saved.keptAside.value_or(std::vector<std::string>())) {
            if (std::optional<ProgressOfferPlayerData> left = engine::TryFromJson<ProgressOfferPlayerData>(text)) {
                records.push_back(std::move(*left));
            }
        }
        for (const ProgressOfferPlayerData& record : records) {
            const int64_t anchor = record.lastProgressAnchorUtcTicks;
            if (anchor <= 0) continue;
            std::set<int>& known = last.claimed[anchor];
            const std::set<int> now(record.claimedTierIds.begin(), record.claimedTierIds.end());
            std::set<int>& owed = last.owed[anchor];
            owed.clear();
            for (const Tier& tier : Tiers()) {
                if (!record.purchased || record.totalWinCount < tier.targetWinCount) continue;
                owed.insert(tier.id);
                if (now.contains(tier.id) && !known.contains(tier.id)) {
                    paid.push_back(fmt::format("tier {} of the week of {}", tier.id, anchor));
                    last.coins += tier.rewardCoinCount;
                }
            }
            known = now;
        }
        // A week whose record the keeper no longer keeps has paid what it owed as it was left.
        for (auto week = last.owed.begin(); week != last.owed.end();) {
            const bool kept = std::ranges::any_of(records, [&](const ProgressOfferPlayerData& record) {
                return record.lastProgressAnchorUtcTicks == week->first;
            });
            if (kept) {
                ++week;
                continue;
            }
            for (const int tier : week->second) {
                EXPECT_TRUE(last.claimed[week->first].contains(tier))
                    << "the week of " << week->first << " went with tier " << tier << " bought, reached and not paid";
            }
            week = last.owed.erase(week);
        }
        EXPECT_EQ(int64_t{Inventory::Coin.Value()} + saved.pendingUnclaimedCoins - *last.held, last.coins)
            << "the coins held and banked are not those of the tiers paid";
        // Whole or not at all, as a kill may fall in the middle of the write.
        const std::filesystem::path next = _memory.string() + ".next";
        std::ofstream(next, std::ios::trunc) << engine::ToJson(last);
        std::filesystem::rename(next, _memory);
        return paid;
    }

private:
    static std::vector<Tier> Tiers() { return {Tier{0, 1, 100}, Tier{1, 3, 300}, Tier{2, 5, 500}}; }

    static ProgressOfferPlayerData Saved() {
        return PlayerData::ProgressOfferPlayerDataJson.Load<ProgressOfferPlayerData>("");
    }

    std::string ReadMemory() const {
        std::ifstream in(_memory);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path _memory;
    ProgressOfferManager* _manager = nullptr;
};

const WalkedFeatureRegistrar registrar{"the coin rush", [] { return std::make_unique<CoinRushWalk>(); }};

}  // namespace
}  // namespace vintral
