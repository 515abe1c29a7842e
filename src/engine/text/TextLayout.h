#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/paint/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// How a text is set.
struct TextFormat {
    float size = 56;
    /// Above zero, the text shrinks as far as this size to fit its box.
    float minSize = 0;
    bool wrap = true;
    bool markup = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.15f;
    /// Extra room after each letter, in font sizes.
    float letterSpacing = 0;
    /// The degrees of arc that the text spans; positive raises the middle.
    float curve = 0;
    /// A line that does not wrap, and is too wide for its box even at minSize, gives way to ".." as far in as it must.
    bool cutsWithDots = false;

    bool operator==(const TextFormat&) const = default;
};

/// A letter or an inline picture, placed.
struct PlacedGlyph {
    uint32_t glyph = 0;
    Sprite sprite;
    /// On the baseline, half-way through its advance.
    Vec2 position;
    float advance = 0;
    float size = 0;
    /// Radians, anticlockwise.
    float turn = 0;
    /// From markup; it replaces the text's colour but not its alpha.
    std::optional<Color> color;
    /// Its place among the characters of the text, spaces included.
    int character = 0;
};

/// A text set in a box whose middle is the origin. Needs no GL.
struct TextLayout {
    /// A box side with no limit.
    static constexpr float Unbounded = 1e9f;
    /// The side of an inline picture, and how far its middle is above the baseline, in font sizes.
    static constexpr float SpriteSide = 1.15f;
    static constexpr float SpriteRise = 0.35f;

    /// An unbounded side is taken to be as long as the text.
    static TextLayout Of(std::string_view text, const TextFormat& format, Vec2 box = Vec2(Unbounded));

    std::vector<PlacedGlyph> glyphs;
    Vec2 size;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
};

}  // namespace engine
