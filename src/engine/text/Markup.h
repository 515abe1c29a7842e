#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A text with its tags resolved. What only looks like a tag stays as it is written.
struct Markup {
    /// Stands in the characters for an inline picture.
    static constexpr char32_t Picture = 0xfffc;

    struct Look {
        std::optional<Color> color;
        /// Of the font size.
        float scale = 1;
        std::string spriteName;
    };

    /// `fontSize` gives meaning to sizes that are not percentages.
    static Markup Parse(std::string_view text, float fontSize = 1);
    static Markup Literal(std::string_view text);

    /// The characters, less the pictures.
    std::string Plain() const;

    std::u32string characters;
    /// One for each character.
    std::vector<Look> looks;
};

/// A colour as HTML writes it: "#rgb", "#rrggbb", "#rrggbbaa" or one of a few names.
std::optional<Color> ParseColor(std::string_view value);

}  // namespace engine
