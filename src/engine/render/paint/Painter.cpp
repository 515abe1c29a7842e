#include "engine/render/paint/Painter.h"

#include "engine/core/Fault.h"
#include "engine/render/paint/PaintQueue.h"
#include "engine/render/paint/RectMath.h"

namespace engine {

Painter::Painter(const Mat4& worldToClip, Depth depth)
    : _queue(std::make_unique<PaintQueue>()), _worldToClip(worldToClip), _depth(depth) {
    _state.localToClip = worldToClip;
    _state.scissor = _queue->Viewport();
}

Painter::~Painter() {
    Guarded([this] { Flush(); });
}

void Painter::Flush() {
    _queue->Flush(_depth);
    _hidesTarget = false;
}

void Painter::SetTransform(const Mat4& localToWorld) {
    _state.localToClip = _worldToClip * localToWorld;
}

void Painter::Clip(const Rect& rect, float radius) {
    _state.scissor = Common(_state.scissor, ToPixels(rect));
    if (radius > 0) _state.roundClip = ToWindow(rect, radius, 0);
}

void Painter::Hole(const Rect& rect, float radius, float softness) {
    _state.hole = ToWindow(rect, radius, softness);
}

void Painter::Shine(const Rect& rect, float progress, float width, float strength) {
    constexpr Vec2 Across{0.9f, -0.43f};
    const Rect pixels = ToPixels(rect);
    const float way = glm::dot(pixels.Size(), glm::abs(Across));
    const float halfBand = way * width / 2;
    if (halfBand <= 0) return;
    const float middle = glm::dot(pixels.Center(), Across) + (progress - 0.5f) * (way + 2 * halfBand);
    _state.shine = {Across / halfBand, -middle / halfBand, strength};
}

void Painter::Glow(Color color, float radius) {
    _state.glowColor = color;
    _state.glowRadius = radius;
}

bool Painter::IsVisible(const Rect& rect) const {
    return _state.tint.a > 0 && HasArea(Common(ToPixels(rect), _state.scissor));
}

float Painter::PixelScale() const {
    const Mat4& matrix = _state.localToClip;
    const Vec2 origin = _queue->ToPixels(matrix[3]);
    return std::max(glm::distance(origin, _queue->ToPixels(matrix[3] + matrix[0])),
                    glm::distance(origin, _queue->ToPixels(matrix[3] + matrix[1])));
}

Rect Painter::ToPixels(const Rect& rect) const {
    Rect pixels{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : CornersOf(rect)) {
        const Vec2 pixel = _queue->ToPixels(_state.localToClip * Vec4(corner, 0, 1));
        pixels = Enclosing(pixels, {pixel, pixel});
    }
    return pixels;
}

Painter::Window Painter::ToWindow(const Rect& rect, float radius, float softness) const {
    const Rect pixels = ToPixels(rect);
    const float scale = PixelScale();
    return {pixels, std::min({radius * scale, pixels.Width() / 2, pixels.Height() / 2}),
            std::max(softness * scale, 1.0f)};
}

void Painter::DropWhatIsHiddenBy(const Rect& rect) {
    constexpr float RoundingPixels = 0.01f;
    const Mat4& matrix = _state.localToClip;
    const bool isUpright = matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].w == 0 && matrix[1].w == 0;
    const bool showsWhole = _state.tint.a == 1 && !_state.roundClip && !_state.hole && _depth == Depth::Ignore;
    if (!isUpright || !showsWhole || !HasArea(rect)) return;
    if (!Encloses(Grown(Common(ToPixels(rect), _state.scissor), RoundingPixels), _queue->Viewport())) return;
    _queue->Clear();
    _hidesTarget = true;
}

void Painter::DrawRect(const Rect& rect, Color color) {
    if (color.a == 1) DropWhatIsHiddenBy(rect);
    _queue->Add(_state, {Brush::Flat}, rect, {}, color);
}

void Painter::DrawTexture(unsigned texture, const Rect& rect, Color color, const Rect& part) {
    _queue->Add(_state, {Brush::Picture, texture}, rect, part, color);
}

}  // namespace engine
