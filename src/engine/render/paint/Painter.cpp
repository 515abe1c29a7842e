/*
 * Turns drawing calls in local space into quads for a queue, each with the state of the moment.
 * Clips and holes are worked out in target pixels when they are set, so a later change of
 * transform leaves them where they are. Before a solid rectangle is queued, what it hides is
 * dropped, whether it fills the target alone or together with earlier pieces. Flushing or
 * discarding empties the queue and the record of those pieces.
 */
#include "engine/render/paint/Painter.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/render/paint/PaintQueue.h"
#include "engine/render/paint/RectMath.h"

namespace engine {

// The queue reads the viewport from GL, so that must be set before a Painter is made.
Painter::Painter(const Mat4& worldToClip, Depth depth)
    : _queue(std::make_unique<PaintQueue>()), _worldToClip(worldToClip), _depth(depth) {
    _state.localToClip = worldToClip;
    _state.scissor = _state.clips = _state.screen = _queue->Viewport();
}

Painter::~Painter() {
    Guarded([this] { Flush(); });
}

void Painter::Flush() {
    FlushWithin({});
}

// No parts means the whole target, as Flush relies on. The pieces hold vertex counts of the queue
// just emptied, so they are cleared with it.
void Painter::FlushWithin(std::span<const Rect> parts) {
    _queue->Flush(_depth, parts);
    _hidesTarget = false;
    _pieces.clear();
}

void Painter::DrawParts(std::span<const Part> parts) {
    _queue->Draw(_depth, parts);
}

void Painter::Discard() {
    _queue->Clear();
    _hidesTarget = false;
    _pieces.clear();
}

std::vector<std::pair<uint64_t, Rect>> Painter::Contents() const {
    std::vector<std::pair<uint64_t, Rect>> contents;
    for (const PaintQueue::Item& item : _queue->Items()) contents.emplace_back(item.digest, item.pixels);
    return contents;
}

void Painter::SetTransform(const Mat4& localToWorld) {
    _state.localToClip = _worldToClip * localToWorld;
}

// Replaces an earlier `pixels`, while Clip narrows what was there. The two are stored apart so
// that ReachMargins can lift one without the other.
void Painter::KeepWithin(const Rect& pixels) {
    _state.screen = pixels;
    _state.scissor = Common(_state.clips, pixels);
}

void Painter::ReachMargins() {
    _state.screen = _queue->Viewport();
    _state.scissor = _state.clips;
}

void Painter::Clip(const Rect& rect, float radius) {
    _state.clips = Common(_state.clips, ToPixels(rect));
    _state.scissor = Common(_state.clips, _state.screen);
    // Without a radius an earlier round clip stays in force, and only the scissor narrows.
    if (radius > 0) _state.roundClip = ToWindow(rect, radius, 0);
}

void Painter::Mirror(float x) {
    Mat4& matrix = _state.localToClip;
    // The shift must use matrix[0] before it is negated. About x = 50, a point at 30 lands at 100
    // - 30 = 70.
    matrix[3] += matrix[0] * (2 * x);
    matrix[0] = -matrix[0];
}

void Painter::Hole(const Rect& rect, float radius, float softness) {
    _state.hole = ToWindow(rect, radius, softness);
}

// The band starts just before the rectangle and ends just past it. For 200 by 100 pixels, `way` is
// 180 + 43 = 223, and a width of 0.2 gives a half band of 22.3. At progress 0 the band's middle is
// then 133.8 before the centre, which is 22.3 short of the corner at 111.5.
void Painter::Shine(const Rect& rect, float progress, float width, float strength) {
    constexpr Vec2 Across{0.9f, -0.43f};
    const Rect pixels = ToPixels(rect);
    const float way = glm::dot(pixels.Size(), glm::abs(Across));
    const float halfBand = way * width / 2;
    if (halfBand <= 0) return;
    const float middle = glm::dot(pixels.Center(), Across) + (progress - 0.5f) * (way + 2 * halfBand);
    // Dividing by the half band makes the line's value 0 in the band's middle and 1 or -1 at its
    // edges.
    _state.shine = {Across / halfBand, -middle / halfBand, strength};
}

void Painter::Glow(Color color, float radius) {
    _state.glowColor = color;
    _state.glowRadius = radius;
}

// Goes by upright bounds and ignores round clips and holes, so it may say yes to something that
// ends up hidden.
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
    // Lets a rectangle that rounding left a hair short still count as filling the target, and
    // closes slits between neighbouring pieces.
    constexpr float RoundingPixels = 0.01f;
    /// Smaller pieces are too many to be worth keeping.
    constexpr float LeastShareOfTarget = 1.0f / 16;
    // Bounds the work of PiecesFillTarget: eight pieces give at most 18 cuts each way, so 17 by 17
    // cells.
    constexpr size_t MostPieces = 8;
    const Mat4& matrix = _state.localToClip;
    // Only an upright rectangle fills its pixel bounds; a turned one would leave their corners
    // bare.
    const bool isUpright = matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].w == 0 && matrix[1].w == 0;
    // Whatever lets older pixels show through, or a depth test that may reject the new ones, rules
    // out a drop.
    const bool showsWhole = _state.tint.a == 1 && !_state.roundClip && !_state.hole && _depth == Depth::Ignore;
    if (!isUpright || !showsWhole || !HasArea(rect)) return;
    const Rect pixels = Grown(Common(ToPixels(rect), _state.scissor), RoundingPixels);
    const Rect& target = _queue->Viewport();
    if (Encloses(pixels, target)) {
        _queue->Clear();
        _pieces.clear();
        _hidesTarget = true;
        return;
    }
    // Pieces that tile the target, as a picture over a cloth, hide what was queued before the first of them.
    const Rect inside = Common(pixels, target);
    if (!HasArea(inside) || inside.Width() * inside.Height() < target.Width() * target.Height() * LeastShareOfTarget) {
        return;
    }
    if (_pieces.size() == MostPieces) _pieces.erase(_pieces.begin());
    _pieces.push_back({inside, _queue->QueuedVertices()});
    if (!PiecesFillTarget()) return;
    _queue->DropBefore(_pieces.front().queuedBefore);
    _hidesTarget = true;
}

bool Painter::PiecesFillTarget() const {
    // The edges of the pieces cut the target into cells, each of which is inside a piece or not at all.
    const Rect& target = _queue->Viewport();
    std::vector<float> xs{target.min.x, target.max.x}, ys{target.min.y, target.max.y};
    for (const Piece& piece : _pieces) {
        xs.insert(xs.end(), {piece.pixels.min.x, piece.pixels.max.x});
        ys.insert(ys.end(), {piece.pixels.min.y, piece.pixels.max.y});
    }
    for (std::vector<float>* cuts : {&xs, &ys}) {
        std::sort(cuts->begin(), cuts->end());
        cuts->erase(std::unique(cuts->begin(), cuts->end()), cuts->end());
    }
    for (size_t x = 0; x + 1 < xs.size(); ++x) {
        for (size_t y = 0; y + 1 < ys.size(); ++y) {
            const Vec2 middle{(xs[x] + xs[x + 1]) / 2, (ys[y] + ys[y + 1]) / 2};
            if (!target.Contains(middle)) continue;
            const auto holds = [&](const Piece& piece) { return piece.pixels.Contains(middle); };
            if (std::ranges::none_of(_pieces, holds)) return false;
        }
    }
    return true;
}

void Painter::DrawRect(const Rect& rect, Color color) {
    // Must come before Add, or the rectangle could be dropped with what it hides.
    if (color.a == 1) DropWhatIsHiddenBy(rect);
    _queue->Add(_state, {Brush::Flat}, rect, {}, color);
}

void Painter::DrawTexture(unsigned texture, const Rect& rect, Color color, const Rect& part) {
    _queue->Add(_state, {Brush::Picture, texture}, rect, part, color);
}

}  // namespace engine
