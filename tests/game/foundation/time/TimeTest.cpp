/*
 * Checks where the game takes its time from, and how times and version numbers are shown and
 * compared. The launch tests run the real startup up to the game scene and note the server time at
 * the moment that scene loads. The retry test instead feeds one provider a fixed series of answers
 * and moves game time forward to see when it asks again.
 */
#include "app/setup/Launch.h"
#include "backend/HttpServer.h"
#include "engine/net/Http.h"
#include "game/foundation/time/AppVersionUtils.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "support/AppTest.h"
#include "support/BackendProcess.h"

using namespace vintral;

namespace {

class ServerTimeTest : public AppTest {
protected:
    void LaunchIntoGameScene(std::string backendUrl) {
        constexpr int GameScene = 2;
        // Subscribed before Launch, so the load cannot be missed. The value stays empty if no
        // server time is known by then.
        Scenes::OnLoaded.Subscribe(AppOwner(), [this](int index) {
            if (index == GameScene) timeAtGameScene = ServerTimeProvider::TryGetServerUtcNow();
        });
        Launch({.backendUrl = std::move(backendUrl)});
        // The step limit turns a launch that never arrives into a failed assertion instead of an
        // endless loop.
        for (int step = 0; step < 600 && Scenes::ActiveIndex() != GameScene; ++step) Step();
        ASSERT_EQ(Scenes::ActiveIndex(), GameScene);
    }

    std::optional<DateTime> timeAtGameScene;
};

}  // namespace

TEST_F(ServerTimeTest, ComesFromTheBackendProgramOverHttpBeforeTheGameScene) {
    // With the device set to 2001, a result close to the real time can only have come from the
    // separate backend process.
    Calendar::PinDevice(DateTime::Utc(2001, 1, 1).Ticks());
    const BackendProcess process(dataDir / "served.db");
    LaunchIntoGameScene(process.url + "/");
    ASSERT_TRUE(timeAtGameScene);
    EXPECT_NEAR(timeAtGameScene->ToUnixMilliseconds() / 1000.0, std::time(nullptr), 30);
}

TEST_F(ServerTimeTest, ComesFromTheEmbeddedBackendByDefault) {
    Calendar::PinServer(DateTime::Utc(2031, 5, 6).Ticks());
    LaunchIntoGameScene("");
    EXPECT_EQ(timeAtGameScene.value().Date(), DateTime::Utc(2031, 5, 6));
}

TEST_F(ServerTimeTest, TheGameStartsOnTheDeviceClockWithTheBackendDown) {
    // The server is a temporary destroyed at the end of this statement, which leaves a well-formed
    // address with nothing listening.
    const std::string closed = backend::HttpServer(0, [](const http::Request&) { return http::Response{200}; }).Url();
    LaunchIntoGameScene(closed);
    EXPECT_FALSE(timeAtGameScene);
    EXPECT_EQ(ServerTimeProvider::UtcNowOrDevice(), DateTime::UtcNow());
}

TEST_F(ServerTimeTest, RetriesBadAnswersThenRunsOnByRealTime) {
    // Zero, text that is not JSON and a time too large to hold are refused. 43200000 ms is twelve
    // hours, so the accepted answer reads as noon on 1970-01-01. A sixth request would throw from
    // at().
    const std::vector<std::string> answers{R"({"time":0})", "<html>", R"({"time":9000000000000000000})",
                                           R"({"time":43200000})", "{}"};
    size_t asked = 0;
    http::Embed("https://time.invalid", [&](const http::Request&) { return http::Response{200, answers.at(asked++)}; });
    InstallServerTime(Scenes::Root(), "https://time.invalid");
    const Ref<ServerTimeProvider> provider = ServerTimeProvider::Instance();

    Wait(44);
    EXPECT_EQ(asked, 3u);
    EXPECT_EQ(provider->UtcNow(), DateTime());
    while (!provider->IsReady() && Time::Real() < 46) Step();

    const auto secondsPastNoon = [&] { return (provider->UtcNow() - DateTime::Utc(1970, 1, 1, 12)).TotalSeconds(); };
    // Moving the device clock must not matter: the provider counts on from the accepted answer by
    // elapsed time. It asks again between 299 and 301 seconds later, and the empty answer it then
    // gets does not disturb the count.
    Calendar::PinDevice(0);
    Wait(299);
    EXPECT_EQ(asked, 4u);
    Wait(2);
    EXPECT_EQ(asked, 5u);
    EXPECT_NEAR(secondsPastNoon(), 301, 0.1);
    provider->SetDebugMinutesOffset(90);
    EXPECT_NEAR(secondsPastNoon(), 301 + 5400, 0.1);
}

TEST(TimeDisplayFormatterTest, ShowsTheLargestUnits) {
    // Units are cut off, not rounded: 107940 seconds is 29h 59m, shown as "1d 5h" or "29h".
    // Negative time shows as zero.
    const std::tuple<double, const char*, const char*> cases[] = {
        {107'940, "1d 5h", "29h"}, {7140, "1h 59m", "1h"}, {3600, "1h 0m", "1h"},
        {3599, "59m 59s", "59m"},  {59.9, "59s", "59s"},   {-100'000, "0s", "0s"},
    };
    for (const auto& [seconds, full, brief] : cases) {
        EXPECT_EQ(TimeDisplayFormatter::FormatRemaining(TimeSpan::FromSeconds(seconds)), full);
        EXPECT_EQ(TimeDisplayFormatter::ShortFormatRemaining(TimeSpan::FromSeconds(seconds)), brief);
    }
}

TEST(AppVersionUtilsTest, ComparesPieceByPiece) {
    // Missing, empty and non-numeric pieces count as 0, so "1..2" compares as 1.0.2 and comes
    // before "1.0.3".
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.10", "1.9", 1}, {"1.2", "1.2.0", 0}, {"1.2.a", "1.2", 0},
        {"", "0.0.1", -1},  {"", "", 0},         {"1..2", "1.0.3", -1},
    };
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(AppVersionUtils::CompareVersions(a, b), order) << a << " against " << b;
        EXPECT_EQ(AppVersionUtils::CompareVersions(b, a), -order) << b << " against " << a;
    }
    EXPECT_TRUE(AppVersionUtils::IsAppAtLeast(""));
    EXPECT_FALSE(AppVersionUtils::IsAppAtLeast("999"));
}
