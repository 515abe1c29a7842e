/*
 * Makes the layout at the first paint that needs it and keeps it for later ones. Setters of what
 * the layout depends on drop it, while style and colour are passed at each paint and can change
 * freely.
 */
#include "engine/render/paint/WorldText.h"

#include "engine/render/paint/Painter.h"
#include "engine/text/Markup.h"

namespace engine {

WorldText& WorldText::SetText(std::string text) {
    // Has to be compared before the move below. Setting an equal text again keeps the layout.
    if (text != _text) _layout.reset();
    _text = std::move(text);
    return *this;
}

std::string WorldText::PlainText() const {
    return Markup::Parse(_text).Plain();
}

WorldText& WorldText::SetFontSize(float size) {
    _fontSize = size;
    _layout.reset();
    return *this;
}

WorldText& WorldText::SetMaxWidth(float width) {
    _maxWidth = width;
    _layout.reset();
    return *this;
}

void WorldText::Paint(Painter& painter) {
    if (!_layout) {
        const TextFormat format{.size = _fontSize, .minSize = _fontSize / 8, .wrap = false};
        _layout = TextLayout::Of(_text, format, {_maxWidth, TextLayout::Unbounded});
    }
    painter.DrawText(*_layout, {}, style, color);
}

}  // namespace engine
