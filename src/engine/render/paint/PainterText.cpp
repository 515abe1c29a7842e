/*
 * Draws a laid-out text as coats of distance-field letters. The shadow and then the outline are
 * laid under the whole text before any letter, so that no glyph's shadow falls on its neighbour's
 * letter; the last pass adds the letters and the inline sprites. For each pass a glyph's size is
 * worked out anew from the count of characters shown so far, and a coat then becomes one stroke
 * and four corners on the queue.
 */
#include "engine/render/paint/PaintQueue.h"
#include "engine/render/paint/RectMath.h"
#include "engine/render/paint/TextureCache.h"
#include "engine/text/GlyphField.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// One coat of a text: its shadow, its outline or its letters. Lengths are in font sizes.
struct Coat {
    Color color;
    float spread = 0;
    float blur = 0;
    float drop = 0;
};

/// A glyph as it shows now, which may be part-way through growing in.
class ShownGlyph {
public:
    ShownGlyph(const PlacedGlyph& glyph, Vec2 origin, float characters)
        : _glyph(glyph), _position(origin + glyph.position), _right(std::cos(glyph.turn), std::sin(glyph.turn)) {
        // With 4.5 characters shown, the glyph of character 3 is whole, that of character 4 has
        // 0.75 of its size, and that of character 5 has none.
        const float unseen = 1 - Clamp01(characters - float(glyph.character));
        _size = glyph.size * (1 - unseen * unseen);
    }

    // Check this before AddCoat, which divides by the size.
    bool IsShown() const { return _size > 0; }

    Rect SpriteRect() const {
        // The middle follows the glyph's turn, but the sprite's rectangle stays upright.
        const Vec2 middle = ToLocal({0, TextLayout::SpriteRise});
        return _glyph.sprite.FittedIn(Grown({middle, middle}, _size * TextLayout::SpriteSide / 2));
    }

    void AddCoat(PaintQueue& queue, const Painter::State& state, float scale, const Coat& coat) const {
        const TextureCache::Glyph& letter = TextureCache::Current().Letter(_glyph.glyph);
        if (!letter.region.texture) return;

        constexpr float Range = GlyphField::Outside + GlyphField::Inside;
        constexpr float Farthest = GlyphField::Outside - 1 / GlyphField::TexelsPerEm;
        // The edge fades over the blur, or over at least one pixel: at size 20 and scale 2 that is
        // 1/40 em. The upper limit keeps spread plus half the fade a texel short of where the
        // field ends, so that a wide blur is not cut off.
        const float softness = std::min(std::max(coat.blur, 1 / (_size * scale)), 2 * (Farthest - coat.spread));
        const PaintStroke stroke{
            .brush = Brush::Letter,
            .texture = letter.region.texture,
            .detail = {Range / softness, 0.5f + (coat.spread - GlyphField::Outside) / softness, 0, 0}};

        // Reaches just to where the fade ends. By the limit above this always shrinks the bounds,
        // so the quad reads no texels beyond them.
        const auto points = CornersOf(Grown(letter.bounds, coat.spread + softness / 2 - GlyphField::Outside));
        // Half the advance to the left puts the glyph's position at the middle of its width, about
        // which it turns and grows. The full size is the divisor, as the advance belongs to the
        // grown glyph.
        const Vec2 shift{-_glyph.advance / _glyph.size / 2, -coat.drop};
        std::array<PaintCorner, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 share = (points[i] - letter.bounds.min) / letter.bounds.Size();
            corners[i] = {ToLocal(points[i] + shift), PointAt(letter.region.uv, share), coat.color};
        }
        queue.Add(state, stroke, corners);
    }

private:
    Vec2 ToLocal(Vec2 ems) const { return _position + (_right * ems.x + Vec2(-_right.y, _right.x) * ems.y) * _size; }

    // Only a reference, so the layout's glyph must outlive this object.
    const PlacedGlyph& _glyph;
    Vec2 _position;
    Vec2 _right;
    float _size;
};

}  // namespace

void Painter::DrawText(const TextLayout& layout, Vec2 origin, const TextStyle& style, Color color, float characters) {
    // Serves the early exit and further thins the coats beneath: with color.a at 0.5 and Alpha()
    // at 1 they get 0.25, the letters 0.5.
    const float alpha = color.a * Alpha();
    const float scale = PixelScale();
    if (alpha <= 0 || scale <= 0) return;

    // The coats lie on each other, so in a fade those beneath go first; otherwise they would darken the letters.
    const Color beneath = colors::White.WithAlpha(color.a * alpha);
    const float outline = std::min(style.outline, TextStyle::ThickestOutline);
    // The shadow takes the outline's spread, as it is cast by the outlined letter.
    const Coat coats[] = {{style.shadowColor * beneath, outline, style.shadowBlur, style.shadowDrop},
                          {outline > 0 ? style.outlineColor * beneath : colors::Clear, outline}};
    for (const Coat& coat : coats) {
        if (coat.color.a <= 0) continue;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const ShownGlyph shown(glyph, origin, characters);
            if (shown.IsShown() && !glyph.sprite) shown.AddCoat(*_queue, _state, scale, coat);
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const ShownGlyph shown(glyph, origin, characters);
        if (!shown.IsShown()) continue;
        // Sprites and letters with a colour of their own take only the opacity of `color`, not its
        // tint.
        const Color faded = colors::White.WithAlpha(color.a);
        if (glyph.sprite) {
            DrawSprite(glyph.sprite, shown.SpriteRect(), faded);
        } else {
            shown.AddCoat(*_queue, _state, scale, {glyph.color ? *glyph.color * faded : color});
        }
    }
}

}  // namespace engine
