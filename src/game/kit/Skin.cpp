/*
 * Keeps a surface's shades and the lettering on it in step with one colour. A Skin dyes its face's
 * style and then letters the texts it has adopted, in ink or in outlined white. Recolor finds the
 * skin under a widget and starts the same path.
 */
#include "game/kit/Skin.h"

#include <stdexcept>

#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace vintral::kit {
namespace {

bool IsPale(Color color) {
    // The weakest channel decides, so a bright but rich colour is not pale: Linen's 0xc0 is about
    // 0.75 and passes, Reward's 0x3c does not.
    return std::min({color.r, color.g, color.b}) > 0.72f;
}

}  // namespace

Skin::Skin(Ref<ui::Shape> face, Dye dye, Color color, bool isPaper) : _face(face), _dye(dye), _isPaper(isPaper) {
    SetColor(color);
}

void Skin::SetColor(Color color) {
    _color = color;
    _dye(_face->style, color);
    // Refs that have become null must go first, since the loop dereferences each one.
    std::erase(_texts, nullptr);
    for (const Ref<ui::Text>& text : _texts) Letter(*text);
}

void Skin::Adopt(ui::Text& text) {
    std::erase(_texts, nullptr);
    _texts.push_back(text);
    Letter(text);
}

void Skin::Release(ui::Text& text) {
    std::erase(_texts, Ref<ui::Text>(text));
}

void Skin::Letter(ui::Text& text) const {
    if (_isPaper || IsPale(_color)) return Plain(text);
    Outline(text, _color);
}

void Recolor(NodeArg widget, Color color) {
    const Ref<Skin> found = widget.node.GetInChildren<Skin>(Inactive::Include);
    if (!found) throw std::logic_error(widget.node.Path() + " has nothing to recolour");
    found->SetColor(color);
}

void Outline(ui::Text& text, Color hue) {
    text.color = colors::White.WithAlpha(text.color.a);
    text.style = TextStyle::Outlined(Shade(hue, 0.52f).WithAlpha(1));
}

void Plain(ui::Text& text, Color color) {
    // The alphas multiply, so opaque ink keeps the fade of a half-clear label.
    text.color = color.WithAlpha(text.color.a * color.a);
    text.style = {};
}

Color Shade(Color color, float amount) {
    // The weaker channels fall faster, which deepens the hue, and a trace of the night colour cools it.
    const float strongest = std::max({color.r, color.g, color.b, 0.01f});
    // With amount 0.5 the exponent is 0.65: a channel at half the strongest keeps about 0.64 of
    // itself, while the strongest is unchanged. The floor of 0.01 above keeps black from dividing
    // by zero.
    const auto deepen = [&](float channel) { return channel * std::pow(channel / strongest, amount * 1.3f); };
    const Color deep{deepen(color.r), deepen(color.g), deepen(color.b), color.a};
    return deep.Mixed(Dimming.Darker(0.45f).WithAlpha(color.a), amount);
}

}  // namespace vintral::kit
