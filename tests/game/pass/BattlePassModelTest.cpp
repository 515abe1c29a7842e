/*
 * Checks the pass model, its factory, its saves and its config loader on a pinned device clock.
 * Passes are built by hand, from configs or from JSON text; tests then add points, claim rewards,
 * move between seasons or reload, and look at the state and the journal events left behind. The
 * loader tests derive from the model fixture and add a manager whose active passes they read back.
 * PlayerData::BattlePassSaves is the shared state, so a test that needs earlier saves calls Store
 * before it creates the BattlePassSaveSystem, or calls the loader, that has to see them.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/AppVersionUtils.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/config/BattlePassData.h"
#include "game/pass/config/BattlePassFactory.h"
#include "game/pass/config/BattlePassRemoteConfigLoader.h"
#include "game/pass/save/BattlePassSaveSystem.h"
#include "services/publisher/Journal.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using engine::DateTime;

// Start of the hand-made passes and anchor of the weekly cycles, at midnight UTC.
const DateTime Monday = DateTime::Utc(2026, 3, 2);

// Returned as a shared pointer, so a test that keeps it sees what the factory later writes into
// the reward.
std::shared_ptr<RewardData> Reward(std::string id, RewardType type = RewardType::Coin, int quantity = 10) {
    auto reward = std::make_shared<RewardData>();
    reward->rewardId = std::move(id);
    reward->rewardType = type;
    reward->quantity = quantity;
    return reward;
}

/// Tiers at the given thresholds, running this week on the device's clock.
BattlePassPtr Pass(const std::vector<int>& thresholds, int keys = 20, int coins = 100, int bank = 5000) {
    auto pass = std::make_shared<BattlePass>();
    pass->Id = "p";
    pass->StartDate = Monday;
    pass->EndDate = Monday.AddDays(7);
    // Without this the pass would be neither active nor expired while there is no server time, and
    // points and claims would go nowhere.
    pass->InitializedOnce = true;
    pass->KeysPerConversion = keys;
    pass->CoinsPerConversion = coins;
    pass->MaxBankCoins = bank;
    // Levels and reward ids follow the position, not the threshold: the third tier is level 2 with
    // "f2" and "p2", even when thresholds are listed out of order.
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const std::string level = std::to_string(i);
        pass->Tiers.push_back({.TierLevel = int(i),
                               .XPRequired = thresholds[i],
                               .FreeReward = Reward("f" + level),
                               .PremiumReward = Reward("p" + level)});
    }
    return pass;
}

class BattlePassModelTest : public AppTest {
protected:
    BattlePassModelTest() {
        // One day into the week, so a pass from Pass() is running. The server's clock is left
        // unpinned, which the test of a new pass without server time relies on.
        engine::Calendar::PinDevice(Monday.AddDays(1).Ticks());
        // Subscribed before the test body runs, so events are gathered from its first call on.
        // Records without a type are passed over.
        OlvendSDK::Journal::OnAppended.Subscribe(engine::AppOwner(), [this](auto, const engine::Json& record) {
            if (record.Find("type")) events.push_back(record["type"].AsText());
        });
    }

    int Sent(std::string_view type) const { return int(std::ranges::count(events, type)); }

    std::vector<std::string> events;
};

TEST_F(BattlePassModelTest, TheBankIsWorkedOutFromTheWholeSurplusAndFillsOnce) {
    const BattlePassPtr pass = Pass({0, 1000});
    std::vector<int> told;
    pass->OnXpChanged.Subscribe(engine::AppOwner(), [&](int xp) { told.push_back(xp); });
    // 1030 points are 30 past the last tier: one conversion of 20 keys pays 100 coins and 10 keys
    // remain.
    pass->AddXP(1030);
    EXPECT_EQ(pass->BankCoins, 100);
    EXPECT_EQ(pass->KeyProgress, 10);
    // The surplus is now 1000, so 50 conversions pay 5000 and reach the bank's limit. A full bank
    // shows full progress, 20, where the remainder alone would give 0.
    pass->AddXP(970);
    EXPECT_EQ(pass->BankCoins, 5000);
    EXPECT_EQ(pass->KeyProgress, 20);
    pass->AddXP(55);
    // Adding nothing still tells the listeners the total, hence 2055 twice in the list.
    pass->AddXP(0);
    EXPECT_EQ(pass->BankCoins, 5000);
    EXPECT_EQ(pass->KeyProgress, 20);
    EXPECT_EQ(Sent("battle_pass_bank_completed"), 1);
    EXPECT_EQ(told, (std::vector<int>{1030, 2000, 2055, 2055}));

    // Without tiers every point is surplus; with no keys per conversion set, nothing divides by zero.
    const BattlePassPtr bare = Pass({}, 0);
    // Zero keys per conversion act as one: 7 points make 7 conversions of 100 coins.
    bare->AddXP(7);
    // A 0 here does not prove that a tier was reached; it is also the answer for a pass with no
    // tiers.
    EXPECT_EQ(bare->LastUnlockedTier(), 0);
    EXPECT_FALSE(bare->IsComplete());
    EXPECT_EQ(bare->BankCoins, 700);
}

TEST_F(BattlePassModelTest, ClaimsNeedTheTierReachedAndPremiumAndCountOnce) {
    const BattlePassPtr pass = Pass({0, 5, 10});
    // Reaches the thresholds 0 and 5. The two unclaimed rewards are free ones, as premium rewards
    // do not count before the purchase; the first tier sends its unlock event here too, though it
    // needs no points.
    pass->AddXP(6);
    EXPECT_EQ(pass->LastUnlockedTier(), 1);
    EXPECT_EQ(pass->UnclaimedRewardsCount(), 2);
    EXPECT_EQ(Sent("battle_pass_tier_unlocked"), 2);

    EXPECT_FALSE(pass->ClaimReward(2, false)) << "not reached";
    EXPECT_FALSE(pass->ClaimReward(7, false)) << "no such tier";
    EXPECT_FALSE(pass->ClaimReward(1, true)) << "not premium";
    EXPECT_TRUE(pass->ClaimReward(1, false));
    EXPECT_FALSE(pass->ClaimReward(1, false)) << "twice";

    // Premium opens the paid side of the tiers already reached, not of the one at 10 points.
    // Unclaimed are then "f0", "p0" and "p1", since "f1" has been taken.
    pass->PurchasePremium();
    EXPECT_TRUE(PlayerData::IsBattlepassPremiumActive.Get());
    EXPECT_TRUE(pass->Tiers[0].IsUnlockedPremium && pass->Tiers[1].IsUnlockedPremium);
    EXPECT_FALSE(pass->Tiers[2].IsUnlockedPremium);
    EXPECT_EQ(pass->UnclaimedRewardsCount(), 3);
    EXPECT_TRUE(pass->ClaimReward(1, true));

    // A chest tells of each of its contents.
    pass->Tiers[0].FreeReward->isChest = true;
    pass->Tiers[0].FreeReward->chestContents = {{*Reward("c1")}, {*Reward("c2")}};
    int told = 0;
    // Subscribed after the earlier claims, so the count covers the chest alone. It ends at 2, one
    // for each content and none for the chest itself.
    pass->OnRewardUnlocked.Subscribe(engine::AppOwner(), [&](const RewardData&, bool, BattlePass*) { ++told; });
    EXPECT_TRUE(pass->ClaimReward(0, false));
    EXPECT_EQ(told, 2);
}

TEST_F(BattlePassModelTest, AtTheEndItIsBothActiveAndExpiredAndWithoutServerTimeANewPassIsNeither) {
    const BattlePassPtr pass = Pass({0});
    // Both comparisons include the end itself, so a caller that takes expired to mean not active
    // goes wrong on this one tick.
    engine::Calendar::PinDevice(pass->EndDate.Ticks());
    EXPECT_TRUE(pass->IsActive() && pass->IsExpired());
    engine::Calendar::PinDevice(pass->EndDate.AddSeconds(1).Ticks());
    EXPECT_FALSE(pass->IsActive());
    // After the end, points are dropped without an error and even the tier that needs none refuses
    // its claim.
    pass->AddXP(5);
    EXPECT_EQ(pass->XP, 0);
    EXPECT_FALSE(pass->ClaimReward(0, false));

    engine::Calendar::PinDevice(Monday.AddDays(1).Ticks());
    // Inside its dates again, but not yet initialised: the device's clock alone does not start a
    // pass.
    pass->InitializedOnce = false;
    EXPECT_FALSE(pass->IsActive() || pass->IsExpired());
}

// The reward ids are left empty so that the factory has to assign them. Copies of the config share
// the same reward objects.
AutoPassConfig Renewing(std::string start, int days = 7, bool monthly = false) {
    AutoPassConfig cfg;
    cfg.passId = "a";
    cfg.startDate = std::move(start);
    cfg.activeWindowDays = days;
    cfg.renewMonthly = monthly;
    cfg.tiers = {{.tierLevel = 0, .freeReward = Reward(""), .premiumReward = Reward("")}};
    return cfg;
}

TEST_F(BattlePassModelTest, CyclesFollowTheAnchorByWindowsOrCalendarMonths) {
    using BattlePassFactory::GetCycleNumberAt;
    const AutoPassConfig weekly = Renewing("2026-03-02T00:00:00Z");
    struct Case {
        AutoPassConfig cfg;
        DateTime now;
        int cycle;
    };
    // The anchor is the last day of a month, and the start has no zone; it is read as UTC.
    const AutoPassConfig monthly = Renewing("2026-01-31T00:00:00", 0, true);
    // A time before the anchor gives cycle 0, not a negative number. A window of 0 days still
    // renews: day 15 lies in cycle 2, as with seven days (15 / 7 = 2). The start at 02:00+02:00 is
    // Monday midnight UTC, so its offset has to be applied. Months are counted from the anchor
    // itself: the second starts on 28 February, but the third on 31 March, so 30 March is still in
    // cycle 1.
    const std::vector<Case> cases{
        {weekly, Monday.AddDays(-3), 0},
        {weekly, Monday, 0},
        {weekly, Monday.AddDays(7).AddSeconds(-1), 0},
        {weekly, Monday.AddDays(7), 1},
        {Renewing("2026-03-02T00:00:00Z", 0), Monday.AddDays(15), 2},
        {Renewing("2026-03-02T02:00:00+02:00"), Monday.AddDays(7), 1},
        {monthly, DateTime::Utc(2026, 2, 27), 0},
        {monthly, DateTime::Utc(2026, 2, 28), 1},
        {monthly, DateTime::Utc(2026, 3, 30), 1},
        {monthly, DateTime::Utc(2026, 3, 31), 2},
    };
    for (const Case& item : cases) EXPECT_EQ(GetCycleNumberAt(item.cfg, item.now), item.cycle) << item.now.ToIso();

    const BattlePassPtr first = BattlePassFactory::CreateAutoPassCycle(monthly, 0);
    const BattlePassPtr second = BattlePassFactory::CreateAutoPassCycle(monthly, 1);
    // Neighbouring cycles meet on the same tick, with no gap between them. The end belongs to the
    // earlier pass as well, so the two overlap there.
    EXPECT_EQ(first->EndDate, second->StartDate);
    EXPECT_EQ(second->StartDate, DateTime::Utc(2026, 2, 28));
    EXPECT_EQ(second->SaveKey(), "a_cycle_1");
    EXPECT_EQ(BattlePassFactory::CreateAutoPassCycle(weekly, 3)->StartDate, Monday.AddDays(21));
    // The cycles share their rewards, and each reward got its claim id once.
    EXPECT_EQ(first->Tiers[0].FreeReward, second->Tiers[0].FreeReward);
    // The id is written into the config's shared reward when cycle 0 is built. Building cycle 1
    // finds it filled and leaves it alone.
    EXPECT_EQ(first->Tiers[0].FreeReward->rewardId, "a_t0_free");
    EXPECT_EQ(first->Tiers[0].PremiumReward->rewardId, "a_t0_prem");
    EXPECT_TRUE(WasLogged("[BattlePass] Empty rewardId on pass 'a' tier 0 free reward; assigned fallback 'a_t0_free'"));
    EXPECT_THROW(BattlePassFactory::CreateAutoPassCycle(Renewing("soon"), 0), BattlePassFactory::BadDate);
}

TEST_F(BattlePassModelTest, TheFactoryFillsDefaultsAndTurnsWhatCannotBeDeliveredIntoCoins) {
    // Sets one of the three bank values; the keys per conversion and the limit come from the
    // factory's defaults, 20 and 5000.
    PassConfig cfg;
    cfg.passId = "p";
    cfg.startDate = "2026-03-02";
    cfg.endDate = "2026-03-09";
    cfg.bonusCoinsPerConversion = 50;
    cfg.theme = "wInTeR";
    const auto pack = Reward("pack", RewardType::CollectionPack2, 1);
    pack->coinEquivalent = 300;
    // Has no coin equivalent, so there is nothing to turn it into and it keeps its type, while
    // "pack" becomes 300 coins.
    const auto worthless = Reward("worthless", RewardType::CollectionPack3, 1);
    // The second tier gives another reward the id "pack". Claims are remembered by id, so the
    // factory logs the clash; a missing premium reward is accepted.
    cfg.tiers = {{.tierLevel = 4, .freeReward = pack, .premiumReward = worthless},
                 {.tierLevel = 5, .freeReward = Reward("pack"), .premiumReward = nullptr}};
    const BattlePassPtr pass = BattlePassFactory::CreateFromConfig(cfg);
    EXPECT_EQ(pass->KeysPerConversion, 20);
    EXPECT_EQ(pass->CoinsPerConversion, 50);
    EXPECT_EQ(pass->MaxBankCoins, 5000);
    EXPECT_EQ(pass->Theme, BattlePassTheme::Winter);
    // Changed in place: this is the pointer that went into the config, not the pass's own copy.
    EXPECT_EQ(pack->rewardType, RewardType::Coin);
    EXPECT_EQ(pack->quantity, 300);
    EXPECT_EQ(pack->iconId, "coin");
    EXPECT_TRUE(pack->isCoinFallback);
    EXPECT_EQ(worthless->rewardType, RewardType::CollectionPack3);
    EXPECT_TRUE(WasLogged("[BattlePass] Duplicate rewardId 'pack' on pass 'p' tier 5 free reward."));

    // A pass made by hand gets the same bank as a remote one, and a theme given by name reads back.
    BattlePassData local;
    // A zero counts as not set and gives the default of 20, as it does for a remote config.
    local.BonusKeysPerConversion = 0;
    EXPECT_EQ(local.ToRuntime()->KeysPerConversion, 20);
    const BattlePassPtr named =
        BattlePassFactory::CreateFromSO("n", 2, "Named", Monday, Monday.AddDays(7), "", {}, BattlePassTheme::Autumn);
    EXPECT_EQ(named->Theme, BattlePassTheme::Autumn);
    EXPECT_EQ(named->EndDate, Monday.AddDays(7));

    // Text that names no theme falls back to the default, and so does a bare number: "3" is not
    // read as a position in the enum.
    for (const std::string text : {"", "3", "Halloween"})
        EXPECT_EQ(BattlePassFactory::ParseTheme(text), BattlePassTheme::Default);
}

TEST_F(BattlePassModelTest, AVersionWithAMissingPieceSortsBeforeZero) {
    using namespace AppVersionUtils;
    const auto compare = [](std::string_view a, std::string_view b) {
        return CompareDottedVersions(*ParseDottedVersion(a), *ParseDottedVersion(b));
    };
    // A missing third piece is lower than a zero there, so "1.2" sorts before "1.2.0". The pieces
    // compare as numbers, which puts 1.10 after 1.9.9.
    EXPECT_EQ(compare("1.2", "1.2.0"), -1);
    EXPECT_EQ(compare("1.10", "1.9.9"), 1);
    EXPECT_EQ(compare("2.0.1.4", "2.0.1.4"), 0);
    // Two to four numeric pieces parse; one piece, five pieces or a letter give no version.
    EXPECT_FALSE(ParseDottedVersion("1") || ParseDottedVersion("1.x") || ParseDottedVersion("1.2.3.4.5"));
    // The first half's comparison is left as it was.
    EXPECT_EQ(CompareVersions("1.2", "1.2.0"), 0);
}

// The doubled braces are how fmt writes a single one, and its true and false are valid JSON as
// they stand.
std::string Entry(const std::string& key, bool initialised, bool ended, bool premium = false) {
    return fmt::format(
        R"({{"passId": "{}", "data": {{"IsInitializedOnce": {}, "HasShownExpiryPopup": {}, "IsPremium": {}}}}})", key,
        initialised, ended, premium);
}

// Replaces the whole save, and writes no "seasons" part, so the keeper starts without marks of its
// own.
void Store(const std::vector<std::string>& entries) {
    PlayerData::BattlePassSaves.Set(R"({"entries": [)" + engine::Join(entries, ", ") + "]}");
}

TEST_F(BattlePassModelTest, SavesFindACycleWhoseEndWasNotHandledAndKeepEveryCycleSaved) {
    Store({Entry("a_cycle_0", true, true), Entry("a_cycle_1", true, true), Entry("a_cycle_2", true, false),
           Entry("a_cycle_3", true, false), Entry("a_cycle_4", false, false), Entry("b_cycle_0", true, false),
           Entry("a_cycle_x", true, false), Entry("a_cycle_9", true, false)});
    {
        BattlePassSaveSystem saves;
        // The newest earlier cycle that was initialised and whose end was not shown. Going down
        // from 5, cycle 4 was never initialised and 3 fits; cycle 9 lies ahead, "a_cycle_x" has no
        // number and "b_cycle_0" belongs to another pass.
        EXPECT_EQ(saves.TryGetPendingExpiryCycle("a", 5), 3);
        EXPECT_EQ(saves.TryGetPendingExpiryCycle("a", 3), std::nullopt)
            << "cycle 2 met its end when cycle 3 began: a clock turned back visited it";
        EXPECT_EQ(saves.TryGetPendingExpiryCycle("a", 1), std::nullopt);
        EXPECT_TRUE(saves.HasInitializedCycle("a", 3));
        EXPECT_FALSE(saves.HasInitializedCycle("a", 4)) << "saved, never initialised";

        const BattlePassPtr fifth = BattlePassFactory::CreateAutoPassCycle(Renewing("2026-01-05T00:00:00Z"), 5);
        saves.Save(*fifth);
    }
    // Which seasons go is the keeper's, as the clock moves: a save drops none.
    BattlePassSaveSystem reread;
    // The eight stored entries and the new cycle 5, with even the key that has no cycle number
    // kept.
    EXPECT_EQ(reread.Container().entries.size(), 9u);

    // In the last text a single value of the wrong type empties the whole container, not just its
    // own entry.
    for (const std::string spoiled : {"{", R"({"entries": 3})", R"({"entries": [{"data": {"XP": "lots"}}]})"}) {
        PlayerData::BattlePassSaves.Set(spoiled);
        EXPECT_TRUE(BattlePassSaveSystem().Container().entries.empty()) << spoiled;
    }
}

TEST_F(BattlePassModelTest, SeasonsAreKeptByTheKeepersRulesAndThoseBoughtPremiumStay) {
    using enum WindowKeeper::Arrival;
    // The real season 2, bought premium, and season 3 played for free; then a start a year ahead, and five seasons
    // far back visited in turn: the free season left before the four left last goes, the premium one stays.
    Store({Entry("a_cycle_2", true, false, true), Entry("b_cycle_0", true, false)});
    BattlePassSaveSystem saves;
    // Moving to a season does not write its entry, so each move in this test is followed by a
    // save; otherwise there would be nothing to keep or drop.
    const auto save = [&](int cycle) {
        saves.Save(*BattlePassFactory::CreateAutoPassCycle(Renewing("2026-01-05T00:00:00Z"), cycle));
    };
    EXPECT_EQ(saves.MoveToSeason("a", 2), Back) << "saved before the keeper: as it stood";
    EXPECT_EQ(saves.MoveToSeason("a", 3), Fresh);
    save(3);
    // By the last step the seasons were left in the order 2, 3, 15, 9, 10, 11, with 12 in play.
    // The last four of these stay, 2 stays as premium, and 3 goes.
    for (const int cycle : {15, 9, 10, 11, 12}) {
        EXPECT_EQ(saves.MoveToSeason("a", cycle), Fresh) << cycle;
        save(cycle);
    }
    EXPECT_EQ(saves.SeasonInPlay("a"), 12);
    // Reads the stored text afresh, which shows that the drop reached the save and not just the
    // object in memory.
    BattlePassSaveSystem reread;
    std::vector<std::string> keys;
    for (const SaveEntry& entry : reread.Container().entries) keys.push_back(entry.passId);
    EXPECT_EQ(keys, (std::vector<std::string>{"a_cycle_2", "b_cycle_0", "a_cycle_15", "a_cycle_9", "a_cycle_10",
                                              "a_cycle_11", "a_cycle_12"}))
        << "season 3 goes; the one turned back from (15) and the four left last stay, and the premium one";
    // The keeper's record of seasons seen outlives the entry. Without it season 3 would come back
    // as Fresh and its free rewards could be claimed again.
    EXPECT_EQ(saves.MoveToSeason("a", 3), Spent) << "seen before, its entry gone: nothing to pay again";
    EXPECT_EQ(saves.MoveToSeason("a", 2), Back);
    EXPECT_EQ(saves.MoveToSeason("a", 2), Same);
    EXPECT_EQ(saves.MoveToSeason("a", 15), Back);
}

TEST_F(BattlePassModelTest,
       TheRealSeasonStaysThroughTurnsFarAndABoughtPremiumOneWhereTheKeepersMarksHaveMovedOnFromIt) {
    using enum WindowKeeper::Arrival;
    // The real season 10, then a start a year ahead, a turn far back and three seasons played on from there: the
    // keeper's mark of the season moved ahead from holds the real one. After two starts far ahead in a row that mark
    // is the first of them, and the real season is the one left longest ago: free, it comes back spent; bought
    // premium, it stays.
    struct Case {
        // Seasons visited in turn after the real one; "back" is what the final return to season 10
        // has to answer.
        std::vector<int> walk;
        bool premium;
        WindowKeeper::Arrival back;
    };
    // In the first walk the four seasons left last are 23, 5, 6 and 7, and the mark holds 10. In
    // the second they are 24, 5, 6 and 7 and the mark holds 23, so nothing but premium still
    // protects 10.
    const std::vector<Case> cases = {
        {{23, 5, 6, 7, 8}, false, Back},
        {{23, 24, 5, 6, 7, 8}, false, Spent},
        {{23, 24, 5, 6, 7, 8}, true, Back},
    };
    for (const Case& c : cases) {
        Store({Entry("a_cycle_10", true, false, c.premium)});
        BattlePassSaveSystem saves;
        EXPECT_EQ(saves.MoveToSeason("a", 10), Back);
        for (const int cycle : c.walk) {
            EXPECT_EQ(saves.MoveToSeason("a", cycle), Fresh) << cycle;
            saves.Save(*BattlePassFactory::CreateAutoPassCycle(Renewing("2026-01-05T00:00:00Z"), cycle));
        }
        EXPECT_EQ(saves.MoveToSeason("a", 10), c.back) << c.walk.size() << " " << c.premium;
    }
}

TEST_F(BattlePassModelTest, LoadingOpensEachTierByItsOwnThresholdWithNoEvent) {
    // Listed out of order: the tier that needs 50 points stays shut at 20.
    const BattlePassPtr pass = Pass({0, 50, 10, 20});
    BattlePassSaveSystem saves;
    // Set directly and not through AddXP, so no tier opens and no event is sent before the save.
    pass->XP = 20;
    pass->IsPremium = true;
    pass->ClaimedRewardIds = {"f0"};
    saves.Save(*pass);

    const BattlePassPtr loaded = Pass({0, 50, 10, 20});
    int told = 0;
    loaded->OnRewardUnlocked.Subscribe(engine::AppOwner(), [&](const RewardData&, bool, BattlePass*) { ++told; });
    BattlePassSaveSystem().Load(*loaded);
    EXPECT_EQ(loaded->XP, 20);
    EXPECT_EQ(loaded->ClaimedRewardIds, (std::set<std::string>{"f0"}));
    std::vector<bool> opened;
    for (const BattlePassTier& tier : loaded->Tiers) opened.push_back(tier.IsUnlockedFree && tier.IsUnlockedPremium);
    // Each tier is compared on its own: a loop that stopped at the first shut tier, the one at 50,
    // would leave those at 10 and 20 shut too.
    EXPECT_EQ(opened, (std::vector<bool>{true, false, true, true}));
    // Loading restores what was already earned, so telling the listeners or the journal again
    // would report old unlocks as new ones.
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Sent("battle_pass_tier_unlocked"), 0);
}

TEST_F(BattlePassModelTest, ThePassSavedJustBeforeIsThePreviousOne) {
    // The order of the entries decides: "spring" follows the premium "winter", "a_cycle_1" follows
    // the free "spring", and its own premium does not count. "winter" has nothing before it.
    Store({Entry("winter", true, true, true), Entry("spring", true, false), Entry("a_cycle_1", true, true, true)});
    BattlePassSaveSystem saves;
    EXPECT_FALSE(saves.WasPremiumPurchasedOnPrevious("winter"));
    EXPECT_TRUE(saves.WasPremiumPurchasedOnPrevious("spring"));
    EXPECT_FALSE(saves.WasPremiumPurchasedOnPrevious("a_cycle_1"));
    EXPECT_TRUE(
        saves.WasPremiumPurchasedOnPrevious(*BattlePassFactory::CreateAutoPassCycle(Renewing("2026-01-05"), 2)));
}

}  // namespace
}  // namespace vintral

namespace vintral {
namespace {

/// The passes that "battle_pass_data" gives this run, by save key.
class BattlePassLoaderTest : public BattlePassModelTest {
protected:
    // The manager has to exist before Load runs, since the passes are read back from it.
    BattlePassLoaderTest() { manager = Node::Create("manager").Add<BattlePassManager>(); }

    // A load that is refused leaves the manager's passes alone, so the keys returned may be those
    // of the load before. Several tests below rely on this.
    std::vector<std::string> Load(const std::string& json) {
        BattlePassRemoteConfigLoader::InitializeFromRemote(json);
        std::vector<std::string> keys;
        for (const BattlePassPtr& pass : manager->ActiveBattlePasses()) keys.push_back(pass->SaveKey());
        return keys;
    }

    // Within this class the name hides the free function that returns an AutoPassConfig; this one
    // gives JSON text. The extra part is pasted in as it is and has to bring its own trailing
    // comma.
    static std::string Renewing(const std::string& id, const std::string& start, bool renews = true,
                                const std::string& extra = "") {
        return fmt::format(
            R"({{"autoRenew": {}, "passId": "{}", "startDate": "{}", {} "tiers": [{{"tierLevel": 0, "freeReward": {{"rewardId": "{}f"}}, "premiumReward": {{"rewardId": "{}p"}}}}]}})",
            renews, id, start, extra, id, id);
    }

    // The dates take in the pinned day, 3 March. The extra part follows them, so a key repeated
    // there comes second.
    static std::string Dated(const std::string& id, const std::string& extra = "") {
        return fmt::format(
            R"({{"passId": "{}", "startDate": "2026-03-01", "endDate": "2026-03-20", {} "tiers": [{{"tierLevel": 0}}]}})",
            id, extra);
    }

    Ref<BattlePassManager> manager;
};

using Keys = std::vector<std::string>;

// The cycle number is 0 before the anchor too, so it cannot tell a pass that has not begun; the
// loader has to look at the start itself. Waiting for that start is no error.
TEST_F(BattlePassLoaderTest, ARenewingPassThatHasNotStartedGivesNoPassAndNoError) {
    EXPECT_EQ(Load(R"({"autoPasses": [)" + Renewing("a", "2026-04-06") + "]}"), Keys{});
    EXPECT_FALSE(WasLogged("No usable pass source"));
}

TEST_F(BattlePassLoaderTest, TheFirstRenewingPassRunsInItsCycleAndTheDatedOnesOtherwise) {
    // Monday 2026-03-03 lies in the second week from 2026-02-23.
    EXPECT_EQ(Load(R"({"autoPasses": [)" + Renewing("a", "2026-02-23T00:00:00Z") + ", " +
                   Renewing("b", "2026-02-23T00:00:00Z") + "]}"),
              Keys{"a_cycle_1"});
    // The pinned day is 8 days after the anchor, so 8 / 7 gives cycle 1. The second renewing entry
    // is dropped with a warning, not queued.
    EXPECT_TRUE(WasLogged("multiple autoPasses entries have autoRenew enabled; using the first one."));
    ASSERT_TRUE(manager->AutoPassConfigInUse());
    EXPECT_EQ(manager->AutoPassConfigInUse()->passId, "a");

    // Not started yet, with dated passes: those.
    EXPECT_EQ(Load(R"({"autoPasses": [)" + Renewing("a", "2026-04-06") + R"(], "passes": [)" + Dated("d") + "]}"),
              Keys{"d"});

    // A renewing entry without tiers is refused; without one and without dated passes, there is nothing to run.
    EXPECT_EQ(Load(R"({"autoPasses": [{"autoRenew": true, "passId": "x", "startDate": "2026-02-23"}]})"), Keys{"d"});
    // The "d" returned by that load is left from the load before it; nothing new was started.
    EXPECT_TRUE(WasLogged("autoPass 'x' has autoRenew enabled but its config is invalid; skipping it."));
    EXPECT_TRUE(WasLogged("No usable pass source in battle_pass_data"));

    // Dated passes by the app's version; one without tiers is skipped.
    EXPECT_EQ(Load(R"({"passes": [)" + Dated("old", R"("maxVersion": "0.1",)") + ", " +
                   Dated("new", R"("minVersion": "99.0",)") + ", " + Dated("any") + R"(, {"passId": "bare",
                   "startDate": "2026-03-01", "endDate": "2026-03-20"}]})"),
              Keys{"any"});
    EXPECT_TRUE(WasLogged("Pass 'bare' has no tiers; skipping it."));
}

TEST_F(BattlePassLoaderTest, BadTextOrABadDateLoadsNothing) {
    // Gives the manager a known pass first, so that each bad text below can be seen to change
    // nothing.
    EXPECT_EQ(Load(R"({"passes": [)" + Dated("d") + "]}"), Keys{"d"});
    for (const std::string& bad :
         std::vector<std::string>{"", "[1, 2", R"({"passes": [)" + Dated("e", R"("endDate": "soon",)") + "]}",
                                  R"({"passes": [)" + Dated("v", R"("minVersion": "one",)") + "]}"}) {
        EXPECT_EQ(Load(bad), Keys{"d"}) << bad;
    }
    EXPECT_TRUE(WasLogged("Json is empty") && WasLogged("Failed to parse remote config JSON"));
    EXPECT_TRUE(WasLogged("the version 'one' does not parse"));
}

TEST_F(BattlePassLoaderTest, AnEarlierCycleWhoseEndWasNotHandledRunsFirst) {
    // Cycle 0 ended on 2 March and its end was not shown. It runs before the current cycle 1, so
    // that its end can still be handled.
    Store({Entry("a_cycle_0", true, false)});
    EXPECT_EQ(Load(R"({"autoPasses": [)" + Renewing("a", "2026-02-23T00:00:00Z") + "]}"), Keys{"a_cycle_0"});
}

TEST_F(BattlePassLoaderTest, APassThatNoLongerRenewsButRanInThisCycleWindsDownAlone) {
    // "old" was initialised in the current cycle 1 and now has autoRenew off, yet it takes
    // precedence over "a", which does renew. No config is kept in use, so nothing follows it when
    // it ends.
    Store({Entry("a_cycle_0", true, true), Entry("old_cycle_1", true, false)});
    EXPECT_EQ(Load(R"({"autoPasses": [)" + Renewing("a", "2026-02-23T00:00:00Z") + ", " +
                   Renewing("old", "2026-02-23T00:00:00Z", false) + "]}"),
              Keys{"old_cycle_1"});
    EXPECT_FALSE(manager->AutoPassConfigInUse());
}

TEST_F(BattlePassLoaderTest, ADatedPassThatRunsHoldsBackARenewingPassThatHasNotRun) {
    // The saved entry makes the difference: "d" has been initialised and its end not handled,
    // while "a" has no entry at all, so the running pass is not cut short.
    Store({Entry("d", true, false)});
    EXPECT_EQ(
        Load(R"({"autoPasses": [)" + Renewing("a", "2026-02-23T00:00:00Z") + R"(], "passes": [)" + Dated("d") + "]}"),
        Keys{"d"});
}

}  // namespace
}  // namespace vintral
