/*
 * Holds a colour as four floats and derives others from it by value; nothing is clamped, so an
 * amount outside 0..1 can push channels out of range.
 */
#pragma once

#include <cstdint>

namespace engine {

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads 0xRRGGBB and ignores the top byte: 0xFF8000 gives r 1, g 128/255 (about 0.502) and b
    // 0.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // The target takes this colour's alpha, so blending leaves alpha alone.
    constexpr Color Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }
    constexpr Color Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
