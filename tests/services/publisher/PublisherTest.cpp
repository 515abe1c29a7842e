/*
 * Drives the publisher SDK through its event parameters, remote configuration, storage mirror,
 * journal and signed requests, most of it inside the fixture's headless app. Tests write files
 * into the data folder or set RemoteConfig variables, act through the SDK, and then read back the
 * store, the journal's records or the report files. The mirror tests depend on order: the
 * configuration is set before the core starts, storage is loaded after it, and a write to the
 * store survives a Restart only when a Step has passed in between.
 */
#include "engine/core/Paths.h"
#include "engine/core/StartupError.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "engine/store/Store.h"
#include "services/publisher/BrevandEventUtils.h"
#include "services/publisher/GenericNetworkManager.h"
#include "services/publisher/Journal.h"
#include "services/publisher/MetaDataUtils.h"
#include "services/publisher/Olvend.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/RemoteConfig.h"
#include "services/publisher/RemoteStorage.h"
#include "services/publisher/ServerDrivenRecords.h"
#include "services/publisher/Utils.h"
#include "support/AppTest.h"

using namespace engine;
using namespace OlvendSDK;

namespace {

// The mirrored state is one value, the store's "level", written as {"Level":5}. Other keys, such
// as "receipts", stay out of the copy, so a test can tell a restored store from one that was kept.
struct LevelModel final : IOlvendStorage {
    std::string ToJson() const override { return Json::Object().Set("Level", Store::GetInt("level")).Dump(); }
    void Populate(std::string_view json) override {
        Store::SetInt("level", Json::Parse(json)["Level"].AsInt().value());
    }
};

struct Reply {
    int score = 0;
    JSON_MEMBERS(score)
};

class PublisherTest : public AppTest {
protected:
    OlvendCore& StartCore() { return Node::Create("core").Add<OlvendCore>("game", "key"); }

    /// Kills the app, starts the SDK again and binds the save.
    void Relaunch(bool isMirrored = true) {
        // Commits what the test has written since the last step. Without it the Restart would
        // throw those writes away, as a kill in mid-step does.
        Step();
        Restart();
        RemoteConfig::GetInstance().variables["storage_remote_enabled"] = isMirrored ? "true" : "false";
        StartCore();
        // Without the mirror no model is bound, so the level lives in the store alone and a copy
        // in the data folder is left as it lies.
        if (isMirrored) Olvend::LoadStorage(std::make_unique<LevelModel>(), true);
    }

    // The copy reaches the mirror only when the step commits, so a Step or a Relaunch, which steps
    // first, has to follow.
    void UploadLevel(int level) {
        Store::SetInt("level", level);
        Olvend::SaveStorage();
    }

    // A report that was never written reads as empty text, so a test that expects something to be
    // absent must also find something that is present.
    std::string Report(const std::string& name) const {
        return Paths::ReadFile(dataDir / "reports" / (name + ".jsonl")).value_or("");
    }
};

}  // namespace

TEST_F(PublisherTest, ParamsKeepEightKeysOfEachType) {
    Params parameters;
    // Nine int keys, k0 to k8: the first eight fit, and k8 is refused with the logged message.
    for (int i = 0; i < 9; ++i) parameters.Set(fmt::format("k{}", i), i);
    // k0 is held already, so 42 replaces its value in place although the ints are full. k8 still
    // goes in as a double and as a string, because each type has its own list and its own limit.
    parameters.Set("k0", 42).Set("k8", 0.5).Set("k8", "text");
    ASSERT_EQ(parameters.intVals.size(), 8u);
    EXPECT_EQ(parameters.intVals.front().second, 42);
    EXPECT_EQ(parameters.doubleVals.size() + parameters.stringVals.size(), 2u);
    EXPECT_TRUE(WasLogged("You cannot set more than 8 int values for event parameters."));
}

TEST_F(PublisherTest, ConfigurationGivesTheDefaultForWhatDoesNotParse) {
    const auto file = dataDir / "config.json";
    // One case a key: trailing letters make "7x" no number, "TRUE" counts in capitals, a decimal
    // comma does not parse and gives 2, null counts as absent, and an object comes back as its
    // JSON text.
    Paths::WriteFile(file, R"({"n":7, "bad":"7x", "yes":"TRUE", "comma":"0,5", "none":null, "list":{"values":[1]}})");
    RemoteConfig& config = RemoteConfig::GetInstance();
    config.variables = RemoteConfig::ReadFile(file);
    EXPECT_EQ(config.GetInt("n", 1), 7);
    EXPECT_EQ(config.GetInt("bad", 1), 1);
    EXPECT_TRUE(config.GetBool("yes", false));
    EXPECT_EQ(config.GetFloat("comma", 2), 2);
    EXPECT_EQ(config.Get("none", "default"), "default");
    EXPECT_EQ(config.Get("list", ""), R"({"values":[1]})");

    // An array, a cut-off object and an empty file each stop the start, rather than pass for a
    // configuration without keys.
    for (const char* broken : {"[1]", "{", ""}) {
        Paths::WriteFile(file, broken);
        EXPECT_THROW(RemoteConfig::ReadFile(file), StartupError);
    }
    EXPECT_THROW(RemoteConfig::ReadFile(dataDir / "absent.json"), StartupError);
}

TEST_F(PublisherTest, AFolderOfConfigurationIsReadAsOneFileWithAFileAKey) {
    const auto folder = dataDir / "remote";
    Paths::WriteFile(folder / "n.json", "7");
    Paths::WriteFile(folder / "mode.json", R"("level_based")");
    Paths::WriteFile(folder / "list.json", R"({"values": [1]})");
    // A null leaves no key behind, and a file without the .json ending is not read at all. In the
    // expected result the text has lost its quotes and the object its blank.
    Paths::WriteFile(folder / "none.json", "null");
    Paths::WriteFile(folder / "notes.txt", "not a key");
    EXPECT_EQ(RemoteConfig::ReadFile(folder),
              (RemoteConfig::Variables{{"list", R"({"values":[1]})"}, {"mode", "level_based"}, {"n", "7"}}));

    // One unreadable file fails the whole folder, although the others still parse.
    Paths::WriteFile(folder / "broken.json", "{");
    EXPECT_THROW(RemoteConfig::ReadFile(folder), StartupError);
}

TEST_F(PublisherTest, TheAdFreePeriodIsCountedFromTheFirstLaunch) {
    StartCore();
    // Stops 5 seconds short of a day, at 86,395. The relaunch must not start the count anew: 10
    // seconds later 86,405 have passed since the first launch, but only about 10 since the second.
    Time::Skip(24 * 3600 - 5);
    Relaunch();
    EXPECT_TRUE(OlvendCore::Instance()->CheckAdFreePeriod());
    Time::Skip(10);
    EXPECT_FALSE(OlvendCore::Instance()->CheckAdFreePeriod());
}

TEST_F(PublisherTest, TheMirrorRestoresAnEmptyOrOlderStoreAndNoOther) {
    Relaunch();
    UploadLevel(5);
    // Not uploaded, so the store is ahead of the mirror's 5 while its revision is no older than
    // the copy's. The store has to win.
    Store::SetInt("level", 6);
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 6) << "progress since the upload was lost";

    Store::DeleteAll();
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 5);

    // Revision 9 is ahead of what the store has counted after a single upload, so this copy is the
    // newer one and replaces level 5.
    Paths::WriteFile(dataDir / RemoteStorage::FileName, R"({"revision":9,"data":{"Level":20}})");
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 20);

    Store::DeleteAll();
    // The copy at revision 9 stays in the folder while level 2 is played without the mirror. The
    // store then has progress but no revision of its own, and must not be taken for an empty one.
    Relaunch(false);
    Store::SetInt("level", 2);
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 2) << "what was played without the mirror was lost";
}

TEST_F(PublisherTest, AStoreWhoseRevisionCannotBeReadKeepsItsProgress) {
    // Unreadable, the store's revision tells nothing of its age: the progress since the upload is the newest there is.
    for (const auto& damage : std::vector<std::function<void()>>{
             [] { Store::SetString("olvend_storage_revision", "garbage"); },
             [] { Store::SetFloat("olvend_storage_revision", 0.5f); },
         }) {
        Relaunch();
        UploadLevel(5);
        Store::SetInt("level", 6);
        damage();
        Relaunch();
        EXPECT_EQ(Store::GetInt("level"), 6) << "progress since the upload was lost";
        // The upload has to leave a readable revision behind, or the emptied store would not get
        // level 7 back.
        UploadLevel(7);
        Store::DeleteAll();
        Relaunch();
        EXPECT_EQ(Store::GetInt("level"), 7) << "the next upload did not restore";
        // Only the store is emptied. The copy stays, so the second pass begins by restoring level
        // 7, which its own upload of 5 then replaces.
        Store::DeleteAll();
    }
}

TEST_F(PublisherTest, TheMirrorGoesOnRestoringPastTheLastRevision) {
    // A copy at the last revision restores an empty store, and so does each upload after it.
    Paths::WriteFile(dataDir / RemoteStorage::FileName, R"({"revision":2147483647,"data":{"Level":20}})");
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 20);
    // The copy stands at INT_MAX, so this upload cannot simply count one further. Level 21 must
    // still restore an empty store, and must not displace the later 22.
    UploadLevel(21);
    Store::SetInt("level", 22);
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 22) << "progress since the upload was lost";
    Store::DeleteAll();
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 21);

    // A store that counts its revision at the last one.
    Store::SetInt("olvend_storage_revision", INT_MAX);
    UploadLevel(30);
    // A second upload begins from whatever the first made of the full counter, so both have to
    // work for 31 to come back.
    UploadLevel(31);
    Store::DeleteAll();
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 31);
}

TEST_F(PublisherTest, TheMirrorHoldsNothingThatAKillTookFromTheStore) {
    // A step that uploads, killed before its end commits, leaves the store as it was; the mirror must be so too, or
    // the next start takes back the step's mirrored values without those that stay on the device, such as a receipt.
    Relaunch();
    UploadLevel(5);
    // Commits level 5 to the store and the mirror, the state that the kill below must fall back
    // to.
    Step();
    Store::SetInt("level", 6);
    Store::SetInt("receipts", 1);
    Olvend::SaveStorage();
    // The kill. Relaunch would not do here, since it steps first and would commit level 6, the
    // receipt and the upload.
    Restart();
    RemoteConfig::GetInstance().variables["storage_remote_enabled"] = "true";
    StartCore();
    Olvend::LoadStorage(std::make_unique<LevelModel>(), true);
    EXPECT_EQ(Store::GetInt("receipts"), 0);
    EXPECT_EQ(Store::GetInt("level"), 5) << "the mirror gave back a level that the store never committed";

    // Once the step commits, the upload reaches the mirror.
    UploadLevel(7);
    Step();
    Store::DeleteAll();
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 7);
}

TEST_F(PublisherTest, TheMirrorUploadsByItselfAndReplacesADamagedCopy) {
    Paths::WriteFile(dataDir / RemoteStorage::FileName, "{\"revision\":");
    Relaunch();
    Store::SetInt("level", 3);
    // SaveStorage is not called, so a new copy can only come from the SDK's own timed upload.
    Wait(61);
    // The exact text shows that the count begins at 1 after an unreadable copy, and that one
    // upload was made in the 61 seconds.
    EXPECT_EQ(Paths::ReadFile(dataDir / RemoteStorage::FileName), R"({"revision":1,"data":{"Level":3}})");
}

TEST_F(PublisherTest, ALevelsEndCarriesItsTime) {
    StartCore();
    Json last;
    int completions = 0;
    Journal::OnAppended.Subscribe(AppOwner(), [&](Journal::Kind, const Json& record) { last = record; });
    Olvend::OnLevelCompleted.Subscribe(AppOwner(), [&] { ++completions; });
    // A second goes by before the level starts, so a time counted from the launch would give 3000
    // and fail.
    Wait(1);
    Olvend::LevelStarted(7, "107", {});
    Wait(2);
    Olvend::LevelCompleted(7, "107", {});
    EXPECT_EQ(last["type"].AsText(), "level_completed");
    // In milliseconds: 2 seconds of play give 2000, with 20 to spare for the length of a step.
    EXPECT_NEAR(last["level_time"].AsDouble().value(), 2000, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(MetaDataUtils::GetInstance().GetCurrentLevel(), 7);
}

TEST_F(PublisherTest, ReportsAreCapped) {
    const Params large = Params::New().Set("text", std::string(50'000, 'x'));
    // About 2 MB of text in all, 50,000 characters an event.
    for (int i = 0; i < 40; ++i) Olvend::Event("large", 1, large);
    uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(dataDir / "reports")) total += file.file_size();
    // The lower bound shows that events were written at all, as an empty folder would also stay
    // under the cap.
    EXPECT_GT(total, Journal::LargestFile / 2);
    EXPECT_LE(total, 2 * Journal::LargestFile);
}

TEST_F(PublisherTest, MilestonesAreSentOnce) {
    RemoteConfig::GetInstance().variables["dynamic_event_rules"] =
        R"([{"token":"keen","rewarded":3},{"token":"rich","revenue":100}])";
    std::vector<std::string> sent;
    Journal::OnAppended.Subscribe(AppOwner(),
                                  [&](Journal::Kind, const Json& record) { sent.push_back(record["event"].AsText()); });
    const BrevandEventUtils milestones = BrevandEventUtils::GetInstance();
    for (int i = 0; i < 12; ++i) {
        milestones.SendRewardedEvents();
        milestones.CheckDynamicEvents();
    }
    milestones.SendRevenueEvents(0.9f);
    milestones.SendRevenueEvents(6);
    // "keen" goes out at the third advert and "rewarded_10" at the tenth, and the later rounds
    // repeat neither. Revenue passes 5 only with the second call and never reaches the 100 of
    // "rich".
    EXPECT_EQ(sent, (std::vector<std::string>{"keen", "rewarded_10", "revenue_5"}));
}

TEST_F(PublisherTest, ANumberFileFallsBackToItsDefault) {
    EXPECT_EQ(Utils::ReadLongFromFile("n", -1), -1);
    Utils::SaveToFile("n", " 42 ");
    EXPECT_EQ(Utils::ReadLongFromFile("n", -1), 42);
    // Blanks around a number are ignored, but one inside it spoils the whole text: the result is
    // the default, not 4.
    Utils::SaveToFile("n", "4 2");
    EXPECT_EQ(Utils::ReadLongFromFile("n", -1), -1);
    Utils::DeleteFile("n");
    EXPECT_FALSE(Utils::IsFileExists("n"));
}

TEST_F(PublisherTest, ARequestIsSignedAndEndsInExactlyOneCallback) {
    OlvendCore& core = StartCore();
    http::Request received;
    http::Response answer;
    // Requests to this host are answered by the lambda, which holds `answer` by reference, so each
    // post can set its own reply.
    http::Embed("https://backend.invalid", [&](const http::Request& request) {
        received = request;
        return answer;
    });
    // Callbacks append to `outcome`, so a second one would lengthen the text and fail the
    // comparison. The routine has to end within the three steps, because its callbacks write into
    // this local.
    const auto post = [&](http::Response response, bool handlesStatus) {
        answer = std::move(response);
        std::string outcome;
        NetworkManagerBase::OnRawResponse onFailed = [&](const http::Response& raw) {
            outcome += fmt::format("failed {}", raw.status);
        };
        core.StartRoutine(GenericNetworkManager<Reply>().PostWithResponseSocial(
            "https://backend.invalid/path?token=hidden", "The quick brown fox jumps over the lazy dog",
            [&](const auto& reply) { outcome += reply.data ? fmt::format("score {}", reply.data->score) : "empty"; },
            [&](const std::string&) { outcome += "error"; }, 5, false, handlesStatus ? onFailed : nullptr));
        Step(3);
        return outcome;
    };

    EXPECT_EQ(post({200, R"({"score":3,"chat":[{"accessToken":"hidden"}]})"}, true), "score 3");
    // A success without a body is still a success, with no data in the reply, whereas a body that
    // does not parse is an error.
    EXPECT_EQ(post({201}, true), "empty");
    EXPECT_EQ(post({200, "not json"}, true), "error");
    EXPECT_EQ(post({4005}, true), "failed 4005");
    // The same status goes to onFailed when there is one and to the error callback when there is
    // none, never to both.
    EXPECT_EQ(post({4005}, false), "error");
    http::SimulateOutage(true);
    EXPECT_EQ(post({200}, true), "error");

    // Every post sends the same body, so it does not matter which request arrived last. Another
    // body, or another key in StartCore, changes this value.
    const std::string signature = "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8";
    EXPECT_EQ(received.method, http::Method::Post);
    EXPECT_EQ(received.headers.at("Authorization"), signature);
    EXPECT_EQ(received.headers.at("GameID"), "game");
    const std::string log = Report("breadcrumbs");
    // Also proves that the report exists, without which the two absences below would mean nothing.
    EXPECT_NE(log.find("RES CODE:4005"), std::string::npos);
    // The word stands in the address's query and in the reply's accessToken, so this covers both
    // directions.
    EXPECT_EQ(log.find("hidden"), std::string::npos);
    EXPECT_EQ(log.find(signature), std::string::npos);
}

TEST(ServerDrivenRecordsTest, AreReadByTheirWireNames) {
    // Only the tested fields are given, so the parse also has to succeed with the others absent.
    const auto offer =
        engine::FromJson<OlvendSDK::OfferUIData>(R"({"container":{"width":900},"components":[{"font_size":40}]})");
    EXPECT_EQ(offer->container.width, 900);
    EXPECT_EQ(offer->components.at(0).font_size, 40);
    const auto social = engine::FromJson<OlvendSDK::SocialButtonList>(R"({"buttons":[{"reward":50}]})");
    EXPECT_EQ(social->buttons.at(0).reward, 50);
}
