#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The colours and sizes of a cosy craft table: felt, stitches, paper and wool.
namespace vintral::kit {

inline constexpr auto Go = engine::Color::Hex(0x4cc463);
inline constexpr auto Neutral = engine::Color::Hex(0x3d8bf2);
inline constexpr auto Danger = engine::Color::Hex(0xee4b4b);
inline constexpr auto Frame = engine::Color::Hex(0x7a5cd6);
inline constexpr auto Accent = engine::Color::Hex(0xf76fa8);
inline constexpr auto Reward = engine::Color::Hex(0xffc93c);
inline constexpr auto Orange = engine::Color::Hex(0xff8f35);
inline constexpr auto Disabled = engine::Color::Hex(0xa39fb0);

inline constexpr auto Paper = engine::Color::Hex(0xfffaf0);
inline constexpr auto Linen = engine::Color::Hex(0xecdcc0);
inline constexpr auto Stitch = engine::Color::Hex(0xd9b98c);
inline constexpr auto Ink = engine::Color::Hex(0x5b3a2e);
inline constexpr auto FadedInk = engine::Color::Hex(0x8a6844);
inline constexpr auto Dimming = engine::Color::Hex(0x1d1033);
inline constexpr auto Table = engine::Color::Hex(0x8f7ae0);

inline constexpr auto Hard = Danger;
inline constexpr auto VeryHard = engine::Color::Hex(0xb03fd6);
inline constexpr auto ExtremeHard = engine::Color::Hex(0x4a3470);

inline constexpr float TitleSize = 88;
inline constexpr float ButtonSize = 72;
inline constexpr float BodySize = 56;
inline constexpr float CaptionSize = 44;
inline constexpr float SmallestSize = 36;

inline constexpr engine::Vec2 LargeButton{640, 190};
/// Two of these stand side by side in a popup.
inline constexpr engine::Vec2 HalfButton{400, 170};
inline constexpr engine::Vec2 SmallButton{280, 116};
inline constexpr float SmallestTapTarget = 110;

/// These fit the narrowest window, exit button included.
inline constexpr float PopupWidth = 980;
inline constexpr float PopupInnerWidth = 820;

}  // namespace vintral::kit
