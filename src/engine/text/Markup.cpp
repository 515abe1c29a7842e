/*
 * Splits tagged text into characters and a look for each. Parser reads from the front: Obey either
 * acts on a tag or refuses it, and a refused tag is kept as ordinary text. Open colours and sizes
 * wait on two stacks, whose tops Append copies into the look of each new character, so
 * `characters` and `looks` stay the same length.
 */
#include "engine/text/Markup.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/Lists.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> ColorNames[] = {
    {"black", 0x000000}, {"blue", 0x3d8bf2},   {"green", 0x3aae52}, {"grey", 0x808080},  {"orange", 0xff8a1e},
    {"red", 0xee4b4b},   {"purple", 0x9a4fe0}, {"white", 0xffffff}, {"yellow", 0xffd83c}};
// Accepted and dropped: they leave no trace in the characters or the looks.
constexpr std::string_view IgnoredTags[] = {"b", "/b", "i", "/i", "u", "/u"};
constexpr float SmallestScale = 0.1f, LargestScale = 10;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A quoted value runs to the next quote, a bare one to the first space; without either, the rest
// is taken.
std::string_view Unquoted(std::string_view value) {
    return TakePrefix(value, "\"") ? value.substr(0, value.find('"')) : value.substr(0, value.find(' '));
}

/// "80%", "1.2em", "40", "+10" or "-10".
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    // The plus is removed because from_chars does not accept one, while a minus is left for it to
    // read.
    const bool relative = TakePrefix(value, "+") || value.starts_with('-');
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number);
    if (error != std::errc{}) return {};
    const std::string_view unit(end, value.end());
    // At font size 56, "40" gives 0.71, "+10" gives 1.18 and "-10" gives 0.82. The sign makes only
    // plain numbers relative, not "%" or "em".
    const float scale = unit == "%" ? number / 100 : unit == "em" ? number : number / fontSize + (relative ? 1 : 0);
    // Catches a division by a font size of zero, and "inf" or "nan", which from_chars reads as
    // numbers.
    if (!std::isfinite(scale)) return {};
    return std::clamp(scale, SmallestScale, LargestScale);
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    Markup Run(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && Obey(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // After a refused tag only the "<" is taken, so a real tag further on is still
                // found: in "<3 <b>" the first try is "3 <b", and "<b>" is obeyed later.
                Append(Utf8::Take(text));
            }
        }
        return std::move(_result);
    }

private:
    // Returns whether the tag was understood. TakePrefix changes `tag` only when it matches, so
    // later tests see it whole.
    bool Obey(std::string_view tag) {
        if (TakePrefix(tag, "color=") || tag.starts_with('#')) return Push(_colors, ParseColor(Unquoted(tag)));
        if (TakePrefix(tag, "size=")) return Push(_scales, ParseScale(Unquoted(tag), _fontSize));
        if (TakePrefix(tag, "sprite name=")) return Append(Markup::Picture, Unquoted(tag));
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_scales);
        if (tag == "br") return Append('\n');
        return Contains(IgnoredTags, tag);
    }

    bool Append(char32_t character, std::string_view spriteName = {}) {
        Markup::Look look{.spriteName = std::string(spriteName)};
        if (!_colors.empty()) look.color = _colors.back();
        if (!_scales.empty()) look.scale = _scales.back();
        _result.characters += character;
        _result.looks.push_back(std::move(look));
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A value that did not parse makes Obey refuse the tag, which then shows as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing to close is still swallowed. Scales are not multiplied, so
        // 80% inside 50% is 0.8 and the end of the inner tag brings back 0.5.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float _fontSize;
    Markup _result;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : ColorNames) {
        if (name == value) return Color::Hex(rgb);
    }
    if (!TakePrefix(value, "#")) return {};
    uint32_t digits = 0;
    // Every character must be a hex digit. An empty value passes here but is refused by its length
    // below.
    if (std::from_chars(value.begin(), value.end(), digits, 16).ptr != value.end()) return {};
    switch (value.size()) {
        // Spreads the three digits apart and doubles each: "f80" becomes 0x0f0800, and times 0x11
        // that is 0xff8800.
        case 3: return Color::Hex(((digits & 0xf00) << 8 | (digits & 0xf0) << 4 | (digits & 0xf)) * 0x11);
        case 6: return Color::Hex(digits);
        case 8: return Color::Hex(digits >> 8, float(digits & 255) / 255);
        default: return {};
    }
}

Markup Markup::Parse(std::string_view text, float fontSize) {
    return Parser(fontSize).Run(text);
}

Markup Markup::Literal(std::string_view text) {
    Markup result{.characters = Utf8::Decode(text)};
    result.looks.resize(result.characters.size());
    return result;
}

std::string Markup::Plain() const {
    std::u32string letters = characters;
    std::erase(letters, Picture);
    return Utf8::Encode(letters);
}

}  // namespace engine
