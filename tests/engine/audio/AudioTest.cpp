/*
 * Checks sound through sources on nodes, through the mixer, and on a Speaker opened directly,
 * along with the decoding of a clip. Tests that open a device first point ALSOFT_DRIVERS at OpenAL
 * Soft's null driver, so the real output path runs with nothing audible. Wait and Step move the
 * game's time, which can run far ahead of the device. Where the device's own progress is measured,
 * the tests sleep by the steady clock instead and step about every 15 ms to keep its blocks
 * filled.
 */
#include <chrono>
#include <thread>

#include <AL/alc.h>
#include <AL/efx.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Fault.h"
#include "support/AppTest.h"

using namespace engine;

using AudioTest = AppTest;

TEST_F(AudioTest, AClipEndsOnTimeButNotWhileAnythingHoldsIt) {
    AudioSource& source = Node::Create("source").Add<AudioSource>();
    source.clip = "WellDone";
    const double length = Clip::Seconds(source.clip).value();
    // At double pitch the clip lasts length / 2, which the waits after the two pauses count on.
    source.SetPitch(2);
    source.Play();

    // Two holds of a full length each, first of all audio and then of this source. Either would
    // outlast the clip if its time ran on, so a hold that fails shows up as an early end.
    Audio::SetPaused(true);
    Wait(length);
    Audio::SetPaused(false);
    source.Pause();
    Wait(length);
    source.Resume();

    // Brackets the end: 0.1 s before length / 2 it still plays, and 0.1 s after it has stopped.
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
    // Deactivating the node stops the loop within the call, with no step between.
    source.node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopSurvivesAResetOfARealOutput) {
    // The driver is chosen when the device opens, so the variable must be set before the new App
    // is made. The old App is dropped first, so that two never exist at once.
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
    // Two plays in the same step count as one, the play after Step counts again, and the unknown
    // clip adds a fault but no playing: 1 + 1 + 0 = 2.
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
    // A current context shows that a device is open, though the app is headless.
    EXPECT_NE(alcGetCurrentContext(), nullptr);
    // The steps run far ahead of the device's own playing.
    Wait(Clip::Seconds(source.clip).value() + 0.1);
    EXPECT_FALSE(source.IsPlaying());
}

namespace {

constexpr std::string_view Music = "ExtremeLevelMusic";

std::unique_ptr<Speaker> OpenSilentSpeaker() {
    // The 1 overwrites a value already in the environment. Open may give null, so callers assert
    // the result before using it.
    setenv("ALSOFT_DRIVERS", "null", 1);
    return Speaker::Open();
}

/// What a playing from a file may hold at most: its blocks of stereo 16-bit sound at 44.1 kHz.
size_t MostQueuedBytes() {
    // The cast drops a fraction of a frame, and the added frame makes up for it. A frame is two
    // channels of two bytes, so one second comes to 44,100 * 4 = 176,400 bytes.
    return static_cast<size_t>(Speaker::QueuedBlocks * Speaker::BlockSeconds * 44'100 + 1) * 2 * sizeof(int16_t);
}

/// Steps the speaker as the game would for `seconds` of the device's own time, and gives what it played meanwhile.
std::vector<double> PlayFor(Speaker& speaker, Speaker::Channel channel, double seconds) {
    std::vector<double> played;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The device plays in real time, so this loop really sleeps. Positions are read after each
    // speaker step, giving a series in which a loop's wrap shows as a fall.
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        speaker.Step();
        played.push_back(speaker.PlayedSeconds(channel));
    }
    return played;
}

}  // namespace

TEST_F(AudioTest, MusicPlaysFromItsFileInAFewBlocksAndLoopsOnFromItsStart) {
    const std::unique_ptr<Speaker> speaker = OpenSilentSpeaker();
    ASSERT_TRUE(speaker);
    speaker->Preload(std::string(Music));
    // Preloading music holds no bytes, as it is read from its file while playing, whereas the
    // effect below is held in memory.
    EXPECT_EQ(speaker->HeldBytes(), 0u);
    speaker->Preload("WellDone");
    const size_t effects = speaker->HeldBytes();
    EXPECT_GT(effects, 100'000u);

    const double length = Clip::Seconds(Music).value();
    // Starting 0.3 s before the end and playing for about 1.2 s crosses the end once and finishes
    // near 0.9 s. The bounds below leave slack for an uneven clock.
    const Speaker::Channel channel = speaker->Prepare(std::string(Music), true, length - 0.3);
    ASSERT_NE(channel, 0u);
    EXPECT_NEAR(speaker->PlayedSeconds(channel), length - 0.3, 0.01);
    speaker->SetRunning(channel, true);
    const std::vector<double> played = PlayFor(*speaker, channel, 1.2);
    // The subtraction is unsigned: should less be held than the effects alone, it would wrap to a
    // huge number and fail here too.
    EXPECT_LE(speaker->HeldBytes() - effects, MostQueuedBytes());
    EXPECT_FALSE(speaker->HasEnded(channel));

    // It wraps once, going on from the start, and never stands still for long.
    const auto wrap = std::ranges::adjacent_find(played, std::greater<>());
    // adjacent_find gives the first of the two readings around the fall, so once it is not end(),
    // the next element exists as well.
    ASSERT_NE(wrap, played.end());
    EXPECT_GT(*wrap, length - 0.2);
    EXPECT_LT(*std::next(wrap), 0.2);
    EXPECT_TRUE(std::is_sorted(std::next(wrap), played.end()));
    EXPECT_GT(played.back(), 0.3);

    // Pausing holds it where it is.
    speaker->SetRunning(channel, false);
    // Read after the pause, so that sound played up to that moment is not taken for drift.
    const double pausedAt = speaker->PlayedSeconds(channel);
    PlayFor(*speaker, channel, 0.3);
    EXPECT_NEAR(speaker->PlayedSeconds(channel), pausedAt, 0.001);
}

TEST_F(AudioTest, MusicWithoutALoopEndsAtItsFileEndAndAnotherTrackTakesOnlyItsOwnBlocks) {
    const std::unique_ptr<Speaker> speaker = OpenSilentSpeaker();
    ASSERT_TRUE(speaker);
    speaker->Preload("WellDone");
    const size_t effects = speaker->HeldBytes();

    const double length = Clip::Seconds(Music).value();
    // With 0.6 s left, the first 0.3 s cannot reach the end. The retries then allow up to about 3
    // s more.
    const Speaker::Channel first = speaker->Prepare(std::string(Music), false, length - 0.6);
    speaker->SetRunning(first, true);
    PlayFor(*speaker, first, 0.3);
    EXPECT_FALSE(speaker->HasEnded(first));
    // However late the device's own clock runs on a busy machine.
    for (int tries = 0; tries < 10 && !speaker->HasEnded(first); ++tries) PlayFor(*speaker, first, 0.3);
    EXPECT_TRUE(speaker->HasEnded(first));

    // Switching tracks gives back the blocks of the one before.
    speaker->Release(first);
    // The effects stay loaded, so the count returns to their size and not to zero.
    EXPECT_EQ(speaker->HeldBytes(), effects);
    const Speaker::Channel second = speaker->Prepare("BgMusic", true, 0);
    speaker->SetRunning(second, true);
    PlayFor(*speaker, second, 0.6);
    EXPECT_GT(speaker->HeldBytes(), effects);
    EXPECT_LE(speaker->HeldBytes() - effects, MostQueuedBytes());
    speaker->Release(second);
    EXPECT_EQ(speaker->HeldBytes(), effects);
}

TEST_F(AudioTest, TheDeviceKeepsNoRoomForEffectsThatNothingUses) {
    const std::unique_ptr<Speaker> speaker = OpenSilentSpeaker();
    ASSERT_TRUE(speaker);
    // Starts at -1 so that a query which writes nothing is not mistaken for zero sends. The query
    // needs the speaker's context to be current, so the speaker must stay open.
    ALCint sends = -1;
    alcGetIntegerv(alcGetContextsDevice(alcGetCurrentContext()), ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    EXPECT_EQ(sends, 0);
}

TEST_F(AudioTest, AShortClipIsDecodedWholeAsItSounds) {
    const std::optional<Clip> clip = Clip::Load("WellDone");
    ASSERT_TRUE(clip);
    ClipReader reader("WellDone");
    ASSERT_TRUE(reader);
    EXPECT_EQ(clip->samples.size(), static_cast<size_t>(reader.Frames() * reader.Channels()));
    // No spare capacity, so the clip takes up just the memory of its samples.
    EXPECT_EQ(clip->samples.capacity(), clip->samples.size());
    // The buffer has room for 1000 samples too many, so a reader that ran past the end would
    // return more than the clip's size. The surplus is cut off before the contents are compared.
    std::vector<int16_t> read(clip->samples.size() + 1000);
    EXPECT_EQ(reader.Read(read, false), clip->samples.size());
    read.resize(clip->samples.size());
    EXPECT_EQ(read, clip->samples);
}

TEST_F(AudioTest, TheGamesStepsKeepMusicPlayingOnARealOutput) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    app.reset();
    app = std::make_unique<App>(AppSettings{.dataDir = dataDir, .headless = false});
    Mixer& mixer = Mixer::Instance();
    const uint64_t id = mixer.Start({.clip = "BgMusic", .loop = true});
    ASSERT_TRUE(mixer.Output());
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        Step();
    }
    // Past what the first blocks hold.
    EXPECT_GT(mixer.Output()->PlayedSeconds(mixer.Find(id)->channel), Speaker::QueuedBlocks * Speaker::BlockSeconds);
    EXPECT_LE(mixer.Output()->HeldBytes(), MostQueuedBytes());
    mixer.Stop(id);
    // Stopping gives back the blocks, and with no effect loaded nothing remains.
    EXPECT_EQ(mixer.Output()->HeldBytes(), 0u);
}
