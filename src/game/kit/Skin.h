#pragma once

#include "game/kit/Widget.h"

namespace engine {
struct ShapeStyle;
}
namespace engine::ui {
class Shape;
class Text;
}  // namespace engine::ui

namespace vintral::kit {

/// Derives all the shades of a widget, and the lettering of the labels on it, from one colour.
class Skin final : public Component {
public:
    static constexpr bool Copyable = true;

    using Dye = void (*)(ShapeStyle& style, Color color);

    /// With `isPaper` the colour is only a frame's, and labels are in ink whatever it is.
    Skin(Ref<ui::Shape> face, Dye dye, Color color, bool isPaper = false);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// Letters the text to suit this skin, now and after every change of colour.
    void Adopt(ui::Text& text);
    void Release(ui::Text& text);

private:
    void Letter(ui::Text& text) const;

    Ref<ui::Shape> _face;
    std::vector<Ref<ui::Text>> _texts;
    Dye _dye;
    Color _color;
    bool _isPaper;
};

/// Gives a button, ribbon, panel or any other surface another colour, such as Hard or Disabled.
void Recolor(NodeArg widget, Color color);

/// White letters with a dark outline of that hue, and plain letters.
void Outline(ui::Text& text, Color hue);
void Plain(ui::Text& text, Color color = Ink);

/// A darker shade that stays rich where mixing in black would turn muddy.
Color Shade(Color color, float amount);

}  // namespace vintral::kit
