#pragma once

#include <optional>
#include <string>

#include "engine/render/paint/WorldGraphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Words in the 3D scene, centred on their node. Sizes are world units; the markup is that of ui::Text.
class WorldText final : public WorldGraphic {
public:
    explicit WorldText(std::string text = {}, float fontSize = 0.4f, TextStyle style = {})
        : style(style), _text(std::move(text)), _fontSize(fontSize) {}

    TextStyle style;

    const std::string& GetText() const { return _text; }
    WorldText& SetText(std::string text);
    WorldText& SetNumber(long long number) { return SetText(std::to_string(number)); }
    std::string PlainText() const;
    WorldText& SetFontSize(float size);
    /// It shrinks to stay this narrow.
    WorldText& SetMaxWidth(float width);

private:
    void Paint(Painter& painter) override;

    std::string _text;
    float _fontSize;
    float _maxWidth = TextLayout::Unbounded;
    std::optional<TextLayout> _layout;
};

}  // namespace engine
