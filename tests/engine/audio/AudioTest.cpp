#include <AL/alc.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/core/Fault.h"
#include "support/AppTest.h"

using namespace engine;

using AudioTest = AppTest;

TEST_F(AudioTest, AClipEndsOnTimeButNotWhileAnythingHoldsIt) {
    AudioSource& source = Node::Create("source").Add<AudioSource>();
    source.clip = "WellDone";
    const double length = Clip::Seconds(source.clip).value();
    source.SetPitch(2);
    source.Play();

    Audio::SetPaused(true);
    Wait(length);
    Audio::SetPaused(false);
    source.Pause();
    Wait(length);
    source.Resume();

    Wait(length / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysThroughAFadeUntilItsNodeGoes) {
    AudioSource& source = Node::Create("source").Add<AudioSource>();
    source.clip = "ShuffleLoop";
    source.loop = true;
    source.Play();
    tween::Volume(source, 0.25f, 1);
    Wait(10);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.25f);
    source.node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopSurvivesAResetOfARealOutput) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    app.reset();
    app = std::make_unique<App>(AppSettings{.dataDir = dataDir, .headless = false});
    AudioSource& source = Node::Create("source").Add<AudioSource>();
    source.clip = "ShuffleLoop";
    source.loop = true;
    source.Play();
    Wait(2);
    Audio::ResetOutput();
    Step(2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(WasLogged("no sound device"));
}

TEST_F(AudioTest, OneShotsInUnisonPlayOnceAndAnUnknownClipIsAFault) {
    int played = 0;
    Audio::OnPlayed.Subscribe(AppOwner(), [&](const std::string&) { ++played; });
    const AudioSource& source = Node::Create("source").Add<AudioSource>();
    source.PlayOneShot("Coin");
    source.PlayOneShot("Coin");
    Step();
    source.PlayOneShot("Coin");
    source.PlayOneShot("NoSuchClip");
    EXPECT_EQ(played, 2);
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(AudioTest, HeadlessWithSoundAClipHoldsTheDeviceButEndsWithTheSteps) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    app.reset();
    app = std::make_unique<App>(AppSettings{.dataDir = dataDir, .sound = true});
    AudioSource& source = Node::Create("source").Add<AudioSource>();
    source.clip = "WellDone";
    source.Play();
    Step();
    EXPECT_NE(alcGetCurrentContext(), nullptr);
    // The steps run far ahead of the device's own playing.
    Wait(Clip::Seconds(source.clip).value() + 0.1);
    EXPECT_FALSE(source.IsPlaying());
}
