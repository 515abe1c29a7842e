#pragma once

#include <string>
#include <string_view>

namespace vintral {

enum class SoundName {
    BobbinSelect,
    Combo,
    BobbinUp,
    KeyLock,
    Scissors,
    Shuffle,
    WellDone,
    BobbinLineComplete,
    Tap,
    Fail,
    Coin,
    ButtonTap,
    IceBreak,
    BobbinCollect,
    BobbinComplete,
    PinMove,
    ClothMove,
    ClothDecreaseSound,
    TokenAppear,
    TokenCollect,
    MagicNeedleAppear,
    MagicNeedleGroupAppear,
    MagicNeedleTap,
    PaintBrush,
    RainbowYarnHit,
    RainbowYarnStart,
    MergeBobbinHit,
    RainbowYarnIconReadyStart,
    RainbowYarnIconReadyStop,
    BlockChainMechanic,
    BrokenBox_Break,
    NotTouchableBobbin,
};

/// The first four are the level music of difficulties 0 to 3.
enum class MusicName { BgMusic, HardLevelMusic, VeryHardLevelMusic, ExtremeLevelMusic, ShinyCoin };

/// The name of an entry of the AudioManager: a member of one of the enumerations, or a text.
struct AudioName {
    AudioName(SoundName sound);
    AudioName(MusicName music);
    AudioName(std::string_view text) : text(text) {}
    AudioName(const char* text) : text(text) {}
    AudioName(std::string text) : text(std::move(text)) {}

    std::string text;
};

}  // namespace vintral
