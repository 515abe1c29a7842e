#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Words in the node's rectangle: centred, wrapped and shrunk to fit unless told otherwise. It is set only when drawn
/// or measured. Markup: <color=red>, <color=#rrggbb>, <size=80%>, <sprite name="coin">, <br>; <b> and <i> are dropped.
class Text : public Graphic {
public:
    static constexpr float AllCharacters = 1e9f;
    static constexpr float DefaultMinSize = 12;

    explicit Text(std::string text = {}, float fontSize = 56);

    TextStyle style;
    /// How many characters show; a fraction is a letter growing in.
    float visibleCharacters = AllCharacters;

    const std::string& GetText() const { return _text; }
    Text& SetText(std::string text);
    /// The number in plain digits.
    Text& SetNumber(long long number) { return SetText(std::to_string(number)); }
    /// Without markup.
    std::string PlainText() const;
    int CharacterCount() const;

    const TextFormat& Format() const { return _format; }
    float FontSize() const { return _format.size; }
    Text& SetFontSize(float size);
    Text& SetAutoSize(bool shrinks, float minSize = DefaultMinSize);
    Text& SetWrap(bool wrap);
    /// On one line that is too wide even at its smallest size, the end gives way to "..".
    Text& SetCutWithDots(bool cuts);
    Text& SetMarkup(bool markup);
    Text& SetAlign(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle);
    /// Degrees of arc; positive raises the middle.
    Text& SetCurve(float degrees);

    /// At the full font size: the width with no wrapping, and the height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    Vec2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }
    /// As it is drawn now.
    const TextLayout& Layout() const;

    void Paint(Painter& painter) override;

private:
    template <class T>
    Text& Change(T& member, T value);
    Vec2 Measure(float width) const;

    struct Measured {
        float width;
        float height;
    };

    std::string _text;
    TextFormat _format;
    mutable std::optional<TextLayout> _layout;
    mutable Vec2 _layoutBox;
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<Measured> _preferredHeight;
};

}  // namespace engine::ui
