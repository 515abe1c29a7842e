/*
 * Holds a string with its format and lays it out only when asked. The setters here go through
 * Change, which drops the cached layout and preferred sizes and then reports the change; the
 * getters fill the caches again. Painting uses a layout for the current box, while the preferred
 * sizes are measured separately with no limit on height.
 */
#include "engine/ui/Text.h"

#include "engine/core/Lists.h"
#include "engine/render/paint/Painter.h"
#include "engine/text/Markup.h"

namespace engine::ui {

Text::Text(std::string text, float fontSize)
    : _text(std::move(text)), _format{.size = fontSize, .minSize = DefaultMinSize} {}

template <class T>
Text& Text::Change(T& member, T value) {
    // An equal value keeps the caches, so setting the same text again causes no new layout.
    if (member == value) return *this;
    member = std::move(value);
    _layout.reset();
    _preferredWidth.reset();
    _preferredHeight.reset();
    PreferredSizeChanged();
    return *this;
}

Text& Text::SetText(std::string text) {
    return Change(_text, std::move(text));
}

Text& Text::SetFontSize(float size) {
    return Change(_format.size, size);
}

Text& Text::SetAutoSize(bool shrinks, float minSize) {
    return Change(_format.minSize, shrinks ? minSize : 0);
}

Text& Text::SetWrap(bool wrap) {
    return Change(_format.wrap, wrap);
}

Text& Text::SetCutWithDots(bool cuts) {
    return Change(_format.cutsWithDots, cuts);
}

Text& Text::SetMarkup(bool markup) {
    return Change(_format.markup, markup);
}

Text& Text::SetAlign(TextAlign align, TextVerticalAlign vertical) {
    return Change(_format.align, align).Change(_format.verticalAlign, vertical);
}

Text& Text::SetCurve(float degrees) {
    return Change(_format.curve, degrees);
}

std::string Text::PlainText() const {
    return _format.markup ? Markup::Parse(_text).Plain() : _text;
}

int Text::CharacterCount() const {
    return Count((_format.markup ? Markup::Parse(_text) : Markup::Literal(_text)).characters);
}

Vec2 Text::Measure(float width) const {
    TextFormat fullSize = _format;
    // Without this, a text allowed to shrink could report a smaller size than it wants at its full
    // font size.
    fullSize.minSize = 0;
    return TextLayout::Of(_text, fullSize, {width, TextLayout::Unbounded}).size;
}

float Text::PreferredWidth() const {
    if (!_preferredWidth) _preferredWidth = Measure(TextLayout::Unbounded).x;
    return *_preferredWidth;
}

float Text::PreferredHeight() const {
    const float width = Transform().Width();
    // Wrapping makes the height depend on the width, so the cached height holds only for the width
    // it was measured at.
    if (!_preferredHeight || _preferredHeight->width != width) _preferredHeight = Measured{width, Measure(width).y};
    return _preferredHeight->height;
}

const TextLayout& Text::Layout() const {
    const Vec2 box = Transform().Size();
    // A resize of the rectangle does not pass through Change, so the box is compared here.
    if (!_layout || _layoutBox != box) {
        _layout = TextLayout::Of(_text, _format, box);
        _layoutBox = box;
    }
    return *_layout;
}

void Text::Paint(Painter& painter) {
    painter.DrawText(Layout(), LocalRect().Center(), style, color, visibleCharacters);
}

}  // namespace engine::ui
