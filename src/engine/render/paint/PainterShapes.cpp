/*
 * Paints a styled rectangle as a stack of layers, back to front, or as rays alone. A layer's
 * rectangle, radius and softness are in local units, while the values its stroke hands to the
 * shader are mostly in target pixels. Each layer is cut into quads: a band of four round the edge,
 * with a plain middle if it is filled, or a single quad where the middle is small. What a solid
 * face hides is dropped before the first layer is queued.
 */
#include "engine/render/paint/PaintQueue.h"
#include "engine/render/paint/RectMath.h"

namespace engine {
namespace {

/// Draws the layers of one shape. Only the band along a layer's edge runs the distance shader: its middle is flat
/// colour, or is left out where the face hides it, so that a large panel costs little more than a plain quad.
class ShapeLayers {
public:
    ShapeLayers(PaintQueue& queue, const Painter::State& state, float scale, const Rect& rect, const ShapeStyle& style,
                Color tint)
        : _queue(queue),
          _state(state),
          _scale(scale),
          _pixel(1 / scale),
          _rect(rect),
          _radius(Fitted(style.radius, rect)),
          _style(style),
          _tint(tint) {}

    void Draw() {
        if (_style.rays > 0) return DrawRays();
        if (_style.shadowColor.a > 0) {
            DrawUnder(_style.shadowOffset - Vec2(0, _style.lip), _style.shadowBlur, _style.shadowColor);
        }
        if (_style.lip > 0) DrawUnder({0, -_style.lip}, 0, _style.lipColor);
        DrawFace();
        if (_style.gloss > 0) DrawGloss();
        if (_style.border > 0) DrawBorder();
        if (_style.stitchColor.a > 0) DrawStitch();
    }

private:
    /// A middle of fewer pixels than this is not worth drawing apart.
    static constexpr float SmallArea = 96 * 96;
    // As detail.z it shrinks the box that the shader cuts out to nothing, so the layer stays
    // whole.
    static constexpr float Solid = 1e6f;

    struct Layer {
        Rect rect;
        float radius;
        float softness;
        Color bottom, top;
        PaintStroke stroke;
    };

    static float Fitted(float radius, const Rect& rect) {
        return std::max(std::min({radius, rect.Width() / 2, rect.Height() / 2}), 0.0f);
    }

    Layer MakeLayer(Brush brush, const Rect& rect, float radius, float softness, Color color) const {
        Layer layer{rect, Fitted(radius, rect), std::max(softness, 1.3f * _pixel), color, color, {brush}};
        // At a scale of 2 the least softness is 0.65 units, or 1.3 pixels, and the sharpness is
        // 0.5 / 0.65 = 0.77, one over the softness in pixels.
        layer.stroke.box = {rect.Size() * (_scale / 2), layer.radius * _scale, _pixel / layer.softness};
        layer.stroke.detail.z = Solid;
        return layer;
    }

    Layer Inset(Brush brush, float by, float softness, Color color) const {
        return MakeLayer(brush, Grown(_rect, -by), _radius - by, softness, color);
    }

    void DrawUnder(Vec2 offset, float blur, Color color) {
        Layer layer = MakeLayer(Brush::Box, Moved(_rect, offset), _radius, 2 * blur, color);
        // The box cut out is moved back to where the face is and shrunk by a pixel, so the shadow
        // does not show through a translucent face but still meets its edge. The cut is complete 1
        // + 0.5 / 0.85 = 1.59 pixels in, so a hollow that starts 2 pixels in loses nothing.
        layer.stroke.detail = {-offset * _scale, 1, 0};
        AddBand(layer, InsideCorners(Grown(_rect, -2 * _pixel), _radius));
    }

    void DrawFace() {
        // Under a solid border the face stops short, or its colour would fringe the border's outer edge.
        const float tucked = _style.borderColor.a == 1 ? std::min(_style.border / 2, _pixel) : 0;
        Layer layer = Inset(Brush::Box, _style.feather / 2 + tucked, _style.feather, _style.fill);
        layer.top = _style.top.value_or(_style.fill);
        layer.stroke.knit = _style.knit > 0;
        if (layer.stroke.knit) layer.stroke.detail = {0, 0, _style.knit, _pixel / _style.knitSize};
        AddFilled(layer);
    }

    void DrawGloss() {
        const float margin = _style.border + std::min(_rect.Width(), _rect.Height()) * 0.07f;
        Rect upper = Grown(_rect, -margin);
        upper.min.y = _rect.Center().y;
        // The corners of half a pill are tighter than its own, and would poke out of it.
        const float radius = Fitted(_radius - margin, upper);
        // For a pill of 200 by 40 with radius 20 and no border, the margin is 2.8 and the upper
        // half 17.2 high. Its radius is 8.6 instead of 17.2, so each end moves in by 4.3.
        const Vec2 narrowing{std::max(_radius - margin - radius, 0.0f) / 2, 0};
        Layer layer = MakeLayer(Brush::Box, {upper.min + narrowing, upper.max - narrowing}, radius, 0,
                                colors::White.WithAlpha(_style.gloss / 6));
        layer.top = colors::White.WithAlpha(_style.gloss);
        AddFilled(layer);
    }

    void DrawBorder() {
        Layer layer = Inset(Brush::Box, 0, 0, _style.borderColor);
        // With no offset, the box cut out is the layer's own less the border's width, which leaves
        // a ring.
        layer.stroke.detail.z = _style.border * _scale;
        AddBand(layer, Middle(layer, _style.border));
    }

    void DrawStitch() {
        Layer layer = Inset(Brush::Stitch, _style.stitchInset, 0, _style.stitchColor);
        // Each quarter of the way round is a whole number of half periods, so the dashes meet evenly.
        const float quarter = (layer.rect.Width() + layer.rect.Height()) / 2 - layer.radius * (2 - Pi / 2);
        // If twice the quarter is 300 and the style asks for 14, round(21.4) = 21 gives a period
        // of 14.29, and a quarter holds 10.5 of them.
        const float period = 2 * quarter / std::max(std::round(2 * quarter / _style.stitchPeriod), 1.0f);
        layer.stroke.detail = {_style.stitchWidth / 2 * _scale, period * _scale, 0, 0};
        // Widens only the quads, to hold the full width of the stitches; MakeLayer has already
        // fixed the sharpness in box.w.
        layer.softness += _style.stitchWidth;
        AddBand(layer, Middle(layer, 0));
    }

    void DrawRays() {
        Layer layer = Inset(Brush::Rays, 0, 0, _style.fill);
        layer.stroke.detail.x = float(_style.rays);
        // No margin is needed, since the rays fade to nothing on the ellipse that fits the
        // rectangle.
        AddQuad(layer, _rect);
    }

    /// Where the layer is at its fullest, beyond `depth` from its edge.
    static Rect Middle(const Layer& layer, float depth) {
        const float inset = depth + layer.softness / 2;
        return InsideCorners(Grown(layer.rect, -inset), std::max(layer.radius - inset, 0.0f));
    }

    bool IsLarge(const Rect& rect) const {
        return HasArea(rect) && rect.Width() * rect.Height() * _scale * _scale > SmallArea;
    }

    // AddBand asks IsLarge about the same middle, so the flat quad is added just when the band
    // left it out. Painting it twice would show in translucent colours. `knit` stays set for the
    // flat brush, so the pattern runs on across the join.
    void AddFilled(Layer layer) {
        if (!HasArea(layer.rect)) return;
        const Rect middle = Middle(layer, 0);
        AddBand(layer, middle);
        layer.stroke.brush = Brush::Flat;
        if (IsLarge(middle)) AddQuad(layer, middle);
    }

    /// The layer, less `hollow` if that is large.
    void AddBand(const Layer& layer, Rect hollow) {
        if (!HasArea(layer.rect)) return;
        const Rect bounds = Grown(layer.rect, layer.softness / 2);
        // A shadow moved far can leave part of the hollow outside the bounds, which would fold the
        // band's quads over.
        hollow = Common(hollow, bounds);
        if (!IsLarge(hollow)) return AddQuad(layer, bounds);
        const auto outer = CornersOf(bounds), inner = CornersOf(hollow);
        for (int side = 0; side < 4; ++side) {
            const int next = (side + 1) % 4;
            AddCorners(layer, {outer[side], outer[next], inner[next], inner[side]});
        }
    }

    void AddQuad(const Layer& layer, const Rect& rect) { AddCorners(layer, CornersOf(rect)); }

    void AddCorners(const Layer& layer, const std::array<Vec2, 4>& points) {
        std::array<PaintCorner, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            // Colour goes by height in the whole layer and place by distance from its centre, so
            // band and middle join without a seam.
            const float height = InverseLerp(layer.rect.min.y, layer.rect.max.y, points[i].y);
            corners[i] = {points[i], (points[i] - layer.rect.Center()) * _scale,
                          layer.bottom.Mixed(layer.top, height) * _tint};
        }
        _queue.Add(_state, layer.stroke, corners);
    }

    PaintQueue& _queue;
    const Painter::State& _state;
    float _scale;
    float _pixel;
    Rect _rect;
    float _radius;
    const ShapeStyle& _style;
    Color _tint;
};

bool HasSolidFace(const ShapeStyle& style) {
    return style.fill.a == 1 && style.top.value_or(style.fill).a == 1 && style.feather == 0 && style.rays == 0;
}

}  // namespace

void Painter::DrawShape(const Rect& rect, const ShapeStyle& style, Color color) {
    const float overhang = style.lip + style.shadowBlur + glm::length(style.shadowOffset);
    // Shadow and lip reach past the rectangle, so they may show when it does not.
    if (color.a <= 0 || !HasArea(rect) || !IsVisible(Grown(rect, overhang))) return;
    if (color.a == 1 && HasSolidFace(style)) DropWhatIsHiddenBy(InsideCorners(rect, style.radius));
    const float scale = PixelScale();
    // ShapeLayers divides by the scale, so a transform that shrinks everything to a point draws
    // nothing.
    if (scale > 0) ShapeLayers(*_queue, _state, scale, rect, style, color).Draw();
}

}  // namespace engine
