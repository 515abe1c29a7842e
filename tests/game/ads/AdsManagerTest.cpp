/*
 * Plays a rewarded video across a scene reload and checks that the time scale comes back, each
 * event is sent once, and the callback whose owner went with the old scene is not called.
 */
#include "game/ads/AdsManager.h"
#include "support/MediationTest.h"

using namespace vintral;

using AdsManagerTest = MediationTest;

TEST_F(AdsManagerTest, AVideoThatOutlastsItsSceneIsReportedOnceAndAnswersNobody) {
    StartPublisher();
    Sdk::script->viewing = Sdk::Viewing::Watched;
    Scenes::Register("game", [](Node& root) { root.AddChild("ads").Add<AdsManager>(); });
    Scenes::Load("game");
    Wait(3);
    Time::SetScale(2);

    const Ref<AdsManager> ads = Scenes::Find<AdsManager>();
    ads->ShowRewardedAd({}, {}, "gift", ads, [](bool) { ADD_FAILURE() << "its owner has gone"; });
    // The reload destroys the owner passed above while the video still holds time at 0.
    Scenes::Load("game");
    Wait(0.2);
    EXPECT_EQ(Time::Scale(), 0);
    Wait(1);

    EXPECT_EQ(Time::Scale(), 2);
    for (const char* event : {"ads_init", "rw_ad_shown", "rw_ad_completed", "ad_impression"}) {
        EXPECT_EQ(Sent(event).size(), 1u) << event;
    }
    EXPECT_EQ(Sent("rw_ad_completed").at(0)["source"].AsText(), "gift");
}
