#include "engine/core/Paths.h"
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
#include "services/publisher/RemoteStorage.h"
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

TEST_F(SaveTest, ARecordFallsBackOnTheCopyWrittenBesideIt) {
    constexpr SavedText saved = SavedText::Record("Progress");
    constexpr std::string_view Copy = "Progress.copy";
    // A save of before the copies reads as it is, and takes its copy.
    Store::SetString("Progress", R"({"step":2})");
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 2);
    EXPECT_EQ(Store::GetString(Copy), R"({"step":2})");

    saved.Save(Progress{3});
    EXPECT_EQ(Store::GetString(Copy), R"({"step":3})");
    // A copy that lost a byte is written again from the record, which reads.
    Store::SetString(Copy, R"({"step":3)");
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 3);
    EXPECT_EQ(Store::GetString(Copy), R"({"step":3})");
    // A record that lost one is taken from its copy.
    Store::SetString("Progress", R"({"step":3)");
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 3);
    EXPECT_TRUE(WasLogged("[PlayerData] Progress could not be read, and has been taken from its copy."));
    EXPECT_EQ(Store::GetString("Progress"), R"({"step":3})");
    // So does one whose whole text was lost, though a blank record is none.
    Store::SetString("Progress", "");
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 3);
    saved.Set("");
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 7);
    // Both damaged, and no mirror: kept aside, as before.
    Store::SetString("Progress", "{");
    Store::SetString(Copy, "{");
    EXPECT_EQ(saved.Load<Progress>("Failed: ").step, 7);
    EXPECT_EQ(Store::GetString("Progress.damaged-1"), "{");
    // A plain text keeps no copy, nor does the mirror carry one.
    PlayerData::ProfileUsername.Set("Wool");
    PlayerData::LeaguePlayerDataJson.Set("{}");
    EXPECT_FALSE(Store::Has("ProfileUsername.copy"));
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.copy"), "{}");
    EXPECT_EQ(PlayerSaveData().ToJson().find(".copy"), std::string::npos);
}

TEST_F(SaveTest, AnUploadCarriesARecordThatLostAByteAsItsCopyOrTheMirrorsRatherThanAsItStands) {
    // Until its feature reads it, a record that lost a byte is still in the store: uploaded as it stands, it would
    // replace the mirror's copy that Load restores it from, and a feature that reads it later would start afresh.
    Paths::WriteFile(dataDir / OlvendSDK::RemoteStorage::FileName,
                     R"({"revision":3,"data":{"LeaguePlayerDataJson":"{\"leaguePoints\":420}"}})");
    const auto uploaded = [] { return Json::Parse(PlayerSaveData().ToJson())["LeaguePlayerDataJson"].AsText(); };
    Store::SetString("LeaguePlayerDataJson", R"({"leaguePoints":450})");
    Store::SetString("LeaguePlayerDataJson.copy", R"({"leaguePoints":450})");
    EXPECT_EQ(uploaded(), R"({"leaguePoints":450})");
    // Its copy, newer than the mirror's, when that one reads.
    Store::SetString("LeaguePlayerDataJson", R"({"leaguePoints":45)");
    EXPECT_EQ(uploaded(), R"({"leaguePoints":450})");
    // Else the mirror's own.
    Store::SetString("LeaguePlayerDataJson.copy", R"({"leaguePoints":4)");
    EXPECT_EQ(uploaded(), R"({"leaguePoints":420})");
    // One emptied in its last commit and spoiled since goes, and reads, as its copy says, whatever the mirror holds.
    Store::SetString("LeaguePlayerDataJson", R"({"leaguePoints":45)");
    Store::SetString("LeaguePlayerDataJson.copy", "");
    EXPECT_EQ(uploaded(), "");
    EXPECT_EQ(PlayerData::LeaguePlayerDataJson.Load<Progress>("Failed: ").step, 7);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson"), "");
    // A record that was emptied, and a plain text, go as they stand.
    Store::SetString("LeaguePlayerDataJson", "");
    EXPECT_EQ(uploaded(), "");
    PlayerData::ProfileUsername.Set("{Wool");
    EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["ProfileUsername"].AsText(), "{Wool");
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
