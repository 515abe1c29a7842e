/*
 * Plays sounds, music and vibrations through the installed managers and checks what came out. The
 * fixture lists the clip names the engine reports as played, and volume and playing state are read
 * from the sources under the audio manager's node. Fades need game time, so a test starts one,
 * waits and then looks.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/sound/InstallSound.h"
#include "services/device/Haptics.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using Names = std::vector<std::string>;

class SoundTest : public AppTest {
protected:
    AudioManager& Install() {
        // Subscribed before InstallSound, so a clip started during the install would be listed
        // too. A second Install() in one test would subscribe again and list clips twice.
        Audio::OnPlayed.Subscribe(AppOwner(), [this](const std::string& clip) { played.push_back(clip); });
        InstallSound(Scenes::Root());
        return *AudioManager::Instance();
    }

    static Ref<AudioSource> Track(std::string_view clip) {
        for (const Ref<AudioSource>& source : AudioManager::Instance()->node.GetAllInChildren<AudioSource>()) {
            // The first source with this clip wins. With no match the Ref is empty, so callers
            // that dereference it at once rely on some source still holding the clip, even after
            // it has stopped.
            if (source->clip == clip) return source;
        }
        return {};
    }

    Names played;
};

}  // namespace

TEST_F(SoundTest, EveryNameHasAClip) {
    AudioManager& audio = Install();
    for (int id = 0; id < 32; ++id) audio.PlaySound(static_cast<SoundName>(id));
    for (int id = 1; id < 5; ++id) audio.PlayMusic(static_cast<MusicName>(id), false);
    audio.PlaySound("MagnetMechanic");
    audio.PlayOrStopShuffle(true);
    audio.PlaySound("tap");
    // Distinct clips are counted, so two names sharing one clip would lower the number.
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 39u);
    EXPECT_TRUE(WasLogged("Sound: tap not found!"));
}

TEST_F(SoundTest, TheCoinShimmerFollowsTheEffectsSetting) {
    PlayerData::MusicState.Set(1);
    AudioManager& audio = Install();
    audio.PlayMusic(MusicName::BgMusic, true);
    audio.PlayMusic(MusicName::ShinyCoin, true);
    // From here neither the shimmer, the tap nor the shuffle may add to the list; its one entry
    // comes from before the switch.
    audio.soundActive = false;
    audio.PlayMusic(MusicName::ShinyCoin, true);
    audio.PlaySound(SoundName::Tap);
    audio.PlayOrStopShuffle(true);
    EXPECT_EQ(played, Names{"ShinyCoin"});
}

TEST_F(SoundTest, MusicFadesPausesAndFollowsTheDifficulty) {
    AudioManager& audio = Install();
    InstallSound(Scenes::Root());
    audio.BgMusicControlForDifficultyLevel(0);
    audio.SetMusicActive(true);
    EXPECT_EQ(played, Names{"BgMusic"});

    const float volume = Track("BgMusic")->Volume();
    audio.BgMusicControlForDifficultyLevel(1);
    const Ref<AudioSource> hard = Track("HardLevelMusic");
    // The old track stops at once, while the new one starts below a quarter of the volume and
    // climbs to it within two seconds.
    EXPECT_FALSE(Track("BgMusic")->IsPlaying());
    EXPECT_LT(hard->Volume(), volume / 4);
    Wait(2);
    EXPECT_NEAR(hard->Volume(), volume, 0.01);

    audio.PauseMusic(MusicName::HardLevelMusic, true);
    Wait(0.6);
    // A paused track keeps playing at volume 0, so resuming it raises the volume without a second
    // entry in the list. Switching music off, further down, does stop it.
    EXPECT_TRUE(hard->IsPlaying() && hard->Volume() == 0);
    audio.ResumeBgMusicAfterRevive();
    Wait(2);
    EXPECT_NEAR(hard->Volume(), volume, 0.01);
    EXPECT_EQ(played, (Names{"BgMusic", "HardLevelMusic"}));

    audio.SetMusicActive(false);
    Wait(0.6);
    EXPECT_FALSE(hard->IsPlaying());
}

TEST_F(SoundTest, NoLoopIsLeftPlayingByAnotherFadeOrASceneLoad) {
    AudioManager& audio = Install();
    audio.PlayMusic(MusicName::ShinyCoin, true);
    audio.PlayOrStopShuffle(true);
    Wait(1);
    audio.StopMusic(MusicName::ShinyCoin, true);
    Scenes::Register("next", [](Node&) {});
    Scenes::Load(0);
    Step();
    audio.BgMusicControlForDifficultyLevel(1);
    Wait(1);
    EXPECT_FALSE(Track("ShinyCoin")->IsPlaying());
    EXPECT_FALSE(Track("ShuffleLoop")->IsPlaying());
}

TEST_F(SoundTest, HapticsFollowTheirSwitch) {
    using namespace device::Haptics;
    Install();
    HapticManager& haptics = *HapticManager::Instance();
    haptics.PlaySoft();
    haptics.PlayConstant(0.45f, 0.75f, 2);
    haptics.hapticState = false;
    haptics.PlayHeavy();
    haptics.PlayConstant(1, 1, 1);
    // The first two values arrive lowered, 0.45 as 0.25 and 0.75 as 0.5, and the third unchanged.
    // Both calls made after the switch went off leave no entry.
    EXPECT_EQ(Recent(), (std::vector<Vibration>{{Preset::LightImpact}, {std::nullopt, 0.25f, 0.5f, 2}}));
}
