#include "game/foundation/sound/SoundName.h"

#include <array>

namespace vintral {
namespace {

// clang-format off
constexpr std::array SoundNames{
    "BobbinSelect", "Combo", "BobbinUp", "KeyLock",
    "Scissors", "Shuffle", "WellDone", "BobbinLineComplete",
    "Tap", "Fail", "Coin", "ButtonTap",
    "IceBreak", "BobbinCollect", "BobbinComplete", "PinMove",
    "ClothMove", "ClothDecreaseSound", "TokenAppear", "TokenCollect",
    "MagicNeedleAppear", "MagicNeedleGroupAppear", "MagicNeedleTap", "PaintBrush",
    "RainbowYarnHit", "RainbowYarnStart", "MergeBobbinHit", "RainbowYarnIconReadyStart",
    "RainbowYarnIconReadyStop", "BlockChainMechanic", "BrokenBox_Break", "NotTouchableBobbin",
};
// clang-format on
static_assert(SoundNames.size() == static_cast<size_t>(SoundName::NotTouchableBobbin) + 1);

constexpr std::array MusicNames{"BgMusic", "HardLevelMusic", "VeryHardLevelMusic", "ExtremeLevelMusic", "ShinyCoin"};

}  // namespace

AudioName::AudioName(SoundName sound) : text(SoundNames.at(static_cast<size_t>(sound))) {}

AudioName::AudioName(MusicName music) : text(MusicNames.at(static_cast<size_t>(music))) {}

}  // namespace vintral
