#include "game/foundation/materials/Palette.h"

#include <array>

#include "game/board/grid/BobbinColor.h"

namespace vintral::Palette {
namespace {

constexpr std::array<uint32_t, ColorCount> YarnColors{
    0xff7ab8,  // Pink
    0x3ba0f7,  // Blue
    0x52cf5c,  // Green
    0xff8a26,  // Orange
    0xec3b41,  // Red
    0xffd83a,  // Yellow
    0xfbf7ee,  // White
    0xa64ae8,  // Purple
    0x8f5632,  // Brown
    0x9aa3ad,  // Gray
    0x2440b4,  // DarkBlue
    0x127a52,  // DarkGreen
    0xbdf06e,  // LightGreen
    0xffc4da,  // LightPink
    0xd0aefc,  // Lilac
    0xc98d5a,  // Soil
    0x27dcd0,  // Turquoise
    0xa81f36,  // Red2
    0x8fae2c,  // Green2
    0x5a78ff,  // Blue2
    0xe9c493,  // Soil2
    0x66289f,  // Purple2
    0xfff29a,  // Yellow2
    0x1c2a66,  // DarkBlue2
    0x1b6791,  // DarkBlue3
    0x4a6424,  // DarkGreen2
    0x86e8b4,  // Green3
    0xd65a12,  // Orange2
    0xe6268f,  // Pink2
    0xf49a8c,  // Pink3
    0xdb62ea,  // Purple3
    0x842a68,  // Purple4
    0xff6a55,  // Red3
    0x0d4a42,  // DarkGreen3
    0x5f6772,  // Gray2
    0xaadfff,  // LightBlue
    0x54301e,  // DarkBrown
    0x10aec4,  // Blue1
    0x2b2833,  // Black
};

/// In the order of LockColor.
constexpr std::array LockColors{BobbinColor::Yellow, BobbinColor::Purple,   BobbinColor::Gray,
                                BobbinColor::Blue,   BobbinColor::DarkBlue, BobbinColor::Pink,
                                BobbinColor::White,  BobbinColor::Green,    BobbinColor::Red};

}  // namespace

engine::Color Yarn(int id) {
    return engine::Color::Hex(YarnColors.at(id));
}

engine::Color Lock(int id) {
    return Yarn(static_cast<int>(LockColors.at(id)));
}

}  // namespace vintral::Palette
