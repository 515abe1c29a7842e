#pragma once

// The numbers of these enumerations are stored in level files.

namespace vintral {

// clang-format off
/// The colours of bobbins and knots. A colour id is the number of one of them, or NoColor.
enum class BobbinColor {
    Pink, Blue, Green, Orange, Red, Yellow, White, Purple, Brown, Gray, DarkBlue, DarkGreen, LightGreen,
    LightPink, Lilac, Soil, Turquoise, Red2, Green2, Blue2, Soil2, Purple2, Yellow2, DarkBlue2, DarkBlue3, DarkGreen2,
    Green3, Orange2, Pink2, Pink3, Purple3, Purple4, Red3, DarkGreen3, Gray2, LightBlue, DarkBrown, Blue1, Black,
};
// clang-format on

inline constexpr int NoColor = -1;
inline constexpr int ColorCount = static_cast<int>(BobbinColor::Black) + 1;

constexpr bool IsColorId(int id) {
    return id >= 0 && id < ColorCount;
}

/// The colour of a lock and of its keys.
enum class LockColor { Yellow, Purple, Gray, Blue, DarkBlue, Pink, White, Green, Red };

constexpr bool IsLockColorId(int id) {
    return id >= 0 && id <= static_cast<int>(LockColor::Red);
}

/// As seen on the screen: Up is towards the top row.
enum class Direction { Left, Right, Up, Down };

}  // namespace vintral
