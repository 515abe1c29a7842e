#pragma once

#include "engine/core/Color.h"

namespace engine {

/// The outline and shadow of a text. Lengths are fractions of the font size, so they shrink with it.
struct TextStyle {
    static constexpr float ThickestOutline = 0.22f;

    float outline = 0;
    Color outlineColor = colors::Black;
    /// A copy of the outlined letters, this far below them.
    float shadowDrop = 0;
    Color shadowColor = colors::Clear;
    float shadowBlur = 0;

    /// A thick round outline that is heavier underneath.
    static constexpr TextStyle Outlined(Color color, float thickness = 0.11f) {
        return {.outline = thickness, .outlineColor = color, .shadowDrop = 0.06f, .shadowColor = color};
    }

    bool operator==(const TextStyle&) const = default;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

}  // namespace engine
