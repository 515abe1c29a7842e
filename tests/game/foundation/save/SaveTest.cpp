#include "engine/core/Paths.h"
#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/ads/NonBuyerAdsPlayerData.h"
#include "game/boosters/rainbow/RainbowYarnPlayerData.h"
#include "game/boosters/timed/FreeBoosterPlayerData.h"
#include "game/collection/records/CollectionPlayerData.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/PlayerDataMigrationService.h"
#include "game/foundation/save/PlayerSaveData.h"
#include "game/foundation/save/Prefs.h"
#include "game/league/records/LeaguePlayerData.h"
#include "game/levels/reminders/InactivityNotifRecords.h"
#include "game/offers/timed/TimedOffer.h"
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
    constexpr SavedText saved = SavedText::Record("Progress", &ReadingOf<Progress>);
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

/// The mirror's last upload, holding that text of the league's record, or none.
void Mirror(const std::filesystem::path& dataDir, std::optional<std::string> league) {
    Json data = Json::Object();
    if (league) data.Set("LeaguePlayerDataJson", *league);
    Paths::WriteFile(dataDir / OlvendSDK::RemoteStorage::FileName,
                     Json::Object().Set("revision", 3).Set("data", data).Dump());
}

TEST_F(SaveTest, AnUploadCarriesARecordAsLoadWouldTakeIt) {
    // Until its feature reads it, a damaged record is still in the store, and some, such as the purchases to rescue,
    // are read only when a purchase comes: uploaded as it stands, it would replace the mirror's copy that Load
    // restores it from. The upload and Load decide by the same reading of the record.
    constexpr auto Good = R"({"leaguePoints":450})", Older = R"({"leaguePoints":420})";
    struct Case {
        std::string_view name;
        std::optional<std::string> record, copy, mirror;
        std::string taken;
    };
    const Case cases[] = {
        {"as after every commit", Good, Good, Older, Good},
        {"a save of before the copies", Good, std::nullopt, Older, Good},
        {"its copy lost: itself", Good, "", Older, Good},
        {"its copy lost a byte: itself", Good, R"({"leaguePoints":4)", Older, Good},
        {"lost a byte: its copy", R"({"leaguePoints":45)", Good, Older, Good},
        {"lost its whole text: its copy", "", Good, Older, Good},
        {"a member of the wrong type: its copy", R"({"leaguePoints":"many"})", Good, Older, Good},
        {"JSON that is no record: its copy", "[1]", Good, Older, Good},
        {"and the copy too: the mirror's", R"({"leaguePoints":"many"})", R"({"leaguePoints":4)", Older, Older},
        {"emptied in its last commit and spoiled since: blank", R"({"leaguePoints":45)", "", Older, ""},
        {"emptied", "", "", Older, ""},
        {"nowhere whole: the mirror's own, unread", R"({"leaguePoints":"many"})", "{", "[1]", "[1]"},
        {"nowhere whole, no mirror: blank", R"({"leaguePoints":"many"})", "{", std::nullopt, ""},
    };
    for (const Case& each : cases) {
        Store::DeleteAll();
        Mirror(dataDir, each.mirror);
        if (each.record) Store::SetString("LeaguePlayerDataJson", *each.record);
        if (each.copy) Store::SetString("LeaguePlayerDataJson.copy", *each.copy);
        EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["LeaguePlayerDataJson"].AsText(), each.taken) << each.name;
        const LeaguePlayerData read = PlayerData::LeaguePlayerDataJson.Load<LeaguePlayerData>("Failed: ");
        const std::optional<LeaguePlayerData> taken = TryFromJson<LeaguePlayerData>(each.taken);
        EXPECT_EQ(read.leaguePoints, taken ? taken->leaguePoints : LeaguePlayerData::Default().leaguePoints)
            << each.name;
        // And the store holds it now, which the upload carries as it stands; what reads nowhere is kept aside.
        if (each.name.starts_with("nowhere")) {
            EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.damaged-1"), *each.record) << each.name;
        } else {
            EXPECT_EQ(Store::GetString("LeaguePlayerDataJson"), each.taken) << each.name;
            EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.copy"), each.taken) << each.name;
        }
    }
    // A plain text goes as it stands.
    PlayerData::ProfileUsername.Set("{Wool");
    EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["ProfileUsername"].AsText(), "{Wool");
}

TEST_F(SaveTest, APurchaseToRescueThatDoesNotReadWholeIsUploadedAsItsCopy) {
    // Read only when a purchase comes, so the upload alone decides for it until then.
    TimedOffer offer;
    offer.productId = "qdx.tamsel.coins.1";
    const std::string good = ToJson(offer);
    PlayerData::TimedOfferToRescue.Set(good);
    Store::SetString("TimedOfferToRescue", Json::Parse(good).Set("productId", Json::Array().Add(1)).Dump());
    EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["TimedOfferToRescue"].AsText(), good);
    Store::SetString("TimedOfferToRescue", "");
    EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["TimedOfferToRescue"].AsText(), good);
}

struct Days {
    static Days Default() { return {}; }

    std::vector<std::string> solved;
    int coins = 0;
    JSON_MEMBERS(solved, coins)
};

TEST_F(SaveTest, ARecordReadTolerantlyIsReadWholeFromItsCopyOrTheMirrorFirst) {
    constexpr SavedText saved = SavedText::Record("LeaguePlayerDataJson", &ReadingOf<Days, JsonMode::Tolerant>);
    constexpr auto Whole = R"({"solved":["2026-03-01","2026-03-02"],"coins":5})";
    constexpr auto Spoiled = R"({"solved":null,"coins":5})";
    saved.Set(Whole);
    // Its list spoiled to null reads as no solved day: its copy, which still lists them, is taken and kept.
    Store::SetString("LeaguePlayerDataJson", Spoiled);
    EXPECT_EQ(saved.Load<Days>("Failed: ").solved.size(), 2u);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.copy"), Whole);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson"), Whole);
    EXPECT_TRUE(WasLogged("[PlayerData] LeaguePlayerDataJson could not be read, and has been taken from its copy."));
    // Spoiled with its copy: the mirror's, when it reads whole.
    saved.Set(Spoiled);
    Mirror(dataDir, R"({"solved":["2026-03-01"],"coins":3})");
    EXPECT_EQ(saved.Load<Days>("Failed: ").solved.size(), 1u);
    // Nowhere whole: read without the bad member, written again so, and kept whole aside.
    saved.Set(Spoiled);
    Mirror(dataDir, std::nullopt);
    EXPECT_EQ(saved.TextToMirror(), R"({"solved":[],"coins":5})");
    const Days inPart = saved.Load<Days>("Failed: ");
    EXPECT_TRUE(inPart.solved.empty());
    EXPECT_EQ(inPart.coins, 5);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.damaged-1"), Spoiled);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.copy"), R"({"solved":[],"coins":5})");
}

TEST_F(SaveTest, ARecordThatDiffersFromItsCopyTakesTheOneTheMirrorHoldsOrElseTheCopy) {
    constexpr auto Written = R"({"leaguePoints":420})", Changed = R"({"leaguePoints":920})";
    const auto points = [] { return PlayerData::LeaguePlayerDataJson.Load<LeaguePlayerData>("Failed: ").leaguePoints; };
    // The record changed on disk, its copy not: the copy stands, and the record is kept aside.
    PlayerData::LeaguePlayerDataJson.Set(Written);
    Store::SetString("LeaguePlayerDataJson", Changed);
    EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["LeaguePlayerDataJson"].AsText(), Written);
    EXPECT_EQ(points(), 420);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson"), Written);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.damaged-1"), Changed);
    EXPECT_TRUE(
        WasLogged("[PlayerData] LeaguePlayerDataJson differs from its copy, written with it: its copy stands, "
                  "and the other has been kept as LeaguePlayerDataJson.damaged-1."));
    // The copy changed, and the mirror's last upload holds the record: the record stands, and the copy is kept aside.
    Mirror(dataDir, Changed);
    PlayerData::LeaguePlayerDataJson.Set(Changed);
    Store::SetString("LeaguePlayerDataJson.copy", Written);
    EXPECT_EQ(points(), 920);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.copy"), Changed);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.damaged-2"), Written);
    // A record lost from the store, its copy left: the copy.
    Store::Delete("LeaguePlayerDataJson");
    EXPECT_EQ(points(), 920);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson"), Changed);
}

TEST_F(SaveTest, ARecordLostFromTheStoreBesideItsCopyIsTheCopyWhateverTheMirrorHolds) {
    // Won since the last upload, so the mirror still holds the record that a player without one reads; then the record
    // alone is lost. It reads as that default, which is no text of the store, and not as a record that differs.
    Mirror(dataDir, LeaguePlayerData::JsonDefault());
    PlayerData::LeaguePlayerDataJson.Set(R"({"leaguePoints":420})");
    Store::Delete("LeaguePlayerDataJson");
    EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["LeaguePlayerDataJson"].AsText(), R"({"leaguePoints":420})");
    EXPECT_EQ(PlayerData::LeaguePlayerDataJson.Load<LeaguePlayerData>("Failed: ").leaguePoints, 420);
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson"), R"({"leaguePoints":420})");
    EXPECT_EQ(Store::GetString("LeaguePlayerDataJson.copy"), R"({"leaguePoints":420})");
    EXPECT_FALSE(Store::Has("LeaguePlayerDataJson.damaged-1"));
    EXPECT_TRUE(WasLogged("[PlayerData] LeaguePlayerDataJson could not be read, and has been taken from its copy."));
}

TEST_F(SaveTest, ARecordThatGivesWayToABlankTextIsKeptAside) {
    // A purchase to rescue whose copy was emptied, or its copy emptied and the record cleared: whichever blank text
    // stands, the other one, which may have been the purchase, is kept.
    constexpr auto Offer = R"({"productId":"qdx.tamsel.coins.1","goods":[)";
    Store::SetString("TimedOfferToRescue", Offer);
    Store::SetString("TimedOfferToRescue.copy", "");
    EXPECT_FALSE(PlayerData::TimedOfferToRescue.Load<std::optional<TimedOffer>>("Failed: ", std::nullopt));
    EXPECT_EQ(Store::GetString("TimedOfferToRescue"), "");
    EXPECT_EQ(Store::GetString("TimedOfferToRescue.damaged-1"), Offer);
    EXPECT_TRUE(
        WasLogged("[PlayerData] TimedOfferToRescue could not be read, and has been taken from its copy and "
                  "kept as TimedOfferToRescue.damaged-1."));
    // Another purchase, so that what the first one kept aside says nothing of this one.
    constexpr auto OtherOffer = R"({"productId":"qdx.tamsel.coins.2","goods":[)";
    Store::SetString("TimedOfferToRescue.copy", OtherOffer);
    EXPECT_FALSE(PlayerData::TimedOfferToRescue.Load<std::optional<TimedOffer>>("Failed: ", std::nullopt));
    EXPECT_EQ(Store::GetString("TimedOfferToRescue.copy"), "");
    EXPECT_EQ(Store::GetString("TimedOfferToRescue.damaged-1"), Offer);
    EXPECT_EQ(Store::GetString("TimedOfferToRescue.damaged-2"), OtherOffer);
    EXPECT_TRUE(
        WasLogged("[PlayerData] The copy of TimedOfferToRescue was damaged, and has been written again and kept as "
                  "TimedOfferToRescue.damaged-2."));
}

TEST_F(SaveTest, NoWriteOfTheGameLooksLikeDamage) {
    // A save of before the copies, a record written again by the game, a migration's write, and the mirror's whole
    // copy taken at start: each leaves the record its copy, and nothing aside.
    Store::SetString("LeaguePlayerDataJson", R"({"leaguePoints":10})");
    EXPECT_EQ(PlayerData::LeaguePlayerDataJson.Load<LeaguePlayerData>("Failed: ").leaguePoints, 10);
    PlayerData::LeaguePlayerDataJson.Save(LeaguePlayerData{.leaguePoints = 20});
    EXPECT_EQ(PlayerData::LeaguePlayerDataJson.Load<LeaguePlayerData>("Failed: ").leaguePoints, 20);
    Store::SetInt("DailyPuzzle_Solved_2026-03-01", 1);
    EXPECT_TRUE(DailyPuzzleProgress::IsSolved(DateTime(2026, 3, 1)));
    PlayerSaveData().Populate(R"({"LeaguePlayerDataJson":"{\"leaguePoints\":30}"})");
    EXPECT_EQ(PlayerData::LeaguePlayerDataJson.Load<LeaguePlayerData>("Failed: ").leaguePoints, 30);
    for (const std::string& key : Store::Keys()) {
        EXPECT_EQ(key.find("damaged"), std::string::npos) << key;
        if (key.ends_with(".copy")) {
            EXPECT_EQ(Store::GetString(key), Store::GetString(key.substr(0, key.size() - 5))) << key;
        }
    }
    EXPECT_FALSE(WasLogged("[PlayerData]"));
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
    PlayerData::LeaguePlayerDataJson.Set(R"({"leaguePoints":420})");
    PlayerData::DailyPuzzlePlayerDataJson.Set(R"({"SolvedDates":["2026-03-04"]})");
    PlayerSaveData().Populate(
        R"({"CoinCount":"lots","Level":12,"LeaguePlayerDataJson":"{\"leaguePoints\":\"many\"}",)"
        R"("DailyPuzzlePlayerDataJson":"{\"SolvedDates\":null}","FreeBoosterPlayerDataJson":""})");

    EXPECT_EQ(PlayerData::Level.Get(), 12);
    EXPECT_EQ(PlayerData::CoinCount.Get(), 50);
    EXPECT_EQ(PlayerData::CurrentLifeCount.Get(), 2);
    // A record that does not read whole keeps the device's, which reads.
    EXPECT_EQ(PlayerData::LeaguePlayerDataJson.Get(), R"({"leaguePoints":420})");
    EXPECT_EQ(PlayerData::DailyPuzzlePlayerDataJson.Get(), R"({"SolvedDates":["2026-03-04"]})");
    EXPECT_EQ(PlayerData::FreeBoosterPlayerDataJson.Get(), "");

    // One lost from the store beside its copy is still held by the device.
    Store::Delete("DailyPuzzlePlayerDataJson");
    PlayerSaveData().Populate(R"({"DailyPuzzlePlayerDataJson":"{\"SolvedDates\":null}"})");
    EXPECT_EQ(Json::Parse(PlayerSaveData().ToJson())["DailyPuzzlePlayerDataJson"].AsText(),
              R"({"SolvedDates":["2026-03-04"]})");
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
