#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/ads/NonBuyerAdsPlayerData.h"
#include "game/boosters/rainbow/RainbowYarnPlayerData.h"
#include "game/boosters/timed/FreeBoosterPlayerData.h"
#include "game/collection/records/CollectionPlayerData.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/PlayerDataMigrationService.h"
#include "game/foundation/save/PlayerSaveData.h"
#include "game/foundation/save/Prefs.h"
#include "game/levels/reminders/InactivityNotifRecords.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using SaveTest = AppTest;

TEST_F(SaveTest, KeepsFlagsAndLongsInTheirStoredForms) {
    Prefs::SetLong("big", int64_t{1} << 40);
    EXPECT_EQ(Store::GetInt("big_lowBits", -1), 0);
    EXPECT_EQ(Store::GetInt("big_highBits"), 256);
    EXPECT_EQ(Prefs::GetLong("absent", -5'000'000'000), -5'000'000'000);

    Store::SetInt("flag", 5);
    EXPECT_FALSE(Prefs::GetBool("flag", true));
}

TEST_F(SaveTest, TheJournalWritesBackTheLastValueOfEachKeySilently) {
    int changes = 0;
    Prefs::OnPrefChanged().Subscribe(AppOwner(), [&](auto&&...) { ++changes; });
    Prefs::SetInt("a", 1);
    Prefs::SetBool("b", true);
    Prefs::SetString("a", "last");
    Store::DeleteAll();
    Prefs::Fetch();

    EXPECT_EQ(Prefs::PrefEntries().size(), 2u);
    EXPECT_EQ(Store::GetString("a"), "last");
    EXPECT_EQ(Store::GetInt("b"), 1);
    EXPECT_EQ(changes, 3);
}

struct Progress {
    static Progress Default() { return {7}; }

    int step = 0;
    JSON_MEMBERS(step)
};

TEST_F(SaveTest, AnUnreadableRecordGivesItsDefault) {
    constexpr SavedText saved{"Progress"};
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 7);
    saved.Save(Progress{3});
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 3);
    EXPECT_FALSE(WasLogged("Failed: "));

    saved.Set(R"({"step":"far"})");
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 7);
    EXPECT_TRUE(WasLogged("Failed: step: "));
}

TEST_F(SaveTest, AFeatureRecordThatWasNeverSavedReadsAndMirrorsAsItsDefault) {
    const std::pair<std::string_view, std::string> records[] = {
        {"RainbowYarnPlayerDataJson", RainbowYarnSystem::RainbowYarnPlayerData::JsonDefault()},
        {"InactivityNotificationPlayerDataJson", InactivityNotifPlayerData::JsonDefault()},
        {"FreeBoosterPlayerDataJson", FreeBoosterPlayerData::JsonDefault()},
        {"CollectionPlayerDataJson", CollectionSystem::CollectionPlayerData::JsonDefault()},
        {"NonBuyerAdsPlayerDataJson", NonBuyerAdsPlayerData::JsonDefault()},
    };
    const Json mirror = Json::Parse(PlayerSaveData().ToJson());
    for (const auto& [name, expected] : records) {
        ASSERT_FALSE(expected.empty()) << name;
        ASSERT_TRUE(mirror.Find(name)) << name;
        EXPECT_EQ(mirror.Find(name)->AsText(), expected) << name;
        EXPECT_FALSE(Store::Has(name)) << name;
    }
    EXPECT_EQ(PlayerData::CollectionPlayerDataJson.Get(), records[3].second);

    // What is stored wins, an empty text too.
    PlayerData::CollectionPlayerDataJson.Set("");
    EXPECT_EQ(PlayerData::CollectionPlayerDataJson.Get(), "");
    PlayerData::FreeBoosterPlayerDataJson.Set(R"({"freeScissorsDurationSeconds":60})");
    EXPECT_EQ(PlayerData::FreeBoosterPlayerDataJson.Get(), R"({"freeScissorsDurationSeconds":60})");
}

TEST_F(SaveTest, AOneTimePurchaseNeverMatchesPartOfAnother) {
    PlayerData::MarkOneTimePurchased("starter2");
    EXPECT_FALSE(PlayerData::IsOneTimePurchased("starter"));
    for (const char* id : {"starter", "", "starter"}) PlayerData::MarkOneTimePurchased(id);
    EXPECT_EQ(PlayerData::OneTimePurchasedIds.Get(), ",starter2,starter,");
}

TEST_F(SaveTest, ResetEmptiesTheWholeStoreBeforeItTellsAnyone) {
    PlayerData::Level.Set(9);
    Store::SetInt("another feature's", 1);
    std::vector<size_t> keysSeen;
    PlayerData::OnPlayerDataReset.Subscribe(AppOwner(), [&] { keysSeen.push_back(Store::Keys().size()); });
    PlayerData::Reset();
    EXPECT_EQ(keysSeen, std::vector<size_t>{0});
}

TEST_F(SaveTest, ARemoteCopyChangesOnlyWhatItHoldsSoundly) {
    PlayerData::CoinCount.Set(50);
    PlayerData::CurrentLifeCount.Set(2);
    PlayerSaveData().Populate(R"({"CoinCount":"lots","Level":12})");

    EXPECT_EQ(PlayerData::Level.Get(), 12);
    EXPECT_EQ(PlayerData::CoinCount.Get(), 50);
    EXPECT_EQ(PlayerData::CurrentLifeCount.Get(), 2);
}

TEST(VersionTest, ComparesByNumbersAndTakesNonsenseForZero) {
    using PlayerDataMigrationService::ParseVersion;
    EXPECT_LT(ParseVersion("1.9.9"), ParseVersion("1.19"));
    EXPECT_LT(ParseVersion("1.19"), ParseVersion("1.19.0"));
    EXPECT_LT(ParseVersion("1.19.1"), ParseVersion("1.19.1.2"));
    for (const char* text : {"", "7", "1..2", "1.x", "2.-1", "1.2.3.4.5"}) {
        EXPECT_EQ(ParseVersion(text), (std::vector{0, 0, 0})) << text;
    }
}

}  // namespace
