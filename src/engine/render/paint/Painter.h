#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/paint/ShapeStyle.h"
#include "engine/render/paint/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

class PaintQueue;
struct TextLayout;

/// Draws flat things back to front into the bound GL target and viewport, in as few draw calls as their overlaps
/// allow. Rectangles are in the space of the current transform, y up. Nothing is drawn before the flush.
class Painter {
public:
    enum class Depth { Ignore, Test };

    /// A rounded rectangle of the target, in pixels.
    struct Window {
        Rect pixels;
        float radius = 0;
        float softness = 1;
        bool operator==(const Window&) const = default;
    };

    /// What applies to each thing drawn.
    struct State {
        Mat4 localToClip{1};
        Color tint;
        /// The common part of all clips and of `screen`, and the innermost clip with round corners.
        Rect scissor;
        /// The clips alone.
        Rect clips;
        /// Outside it only what reaches the margins is drawn.
        Rect screen;
        std::optional<Window> roundClip;
        std::optional<Window> hole;
        float grey = 0;
        /// A band of light over target pixels: its line (x, y, offset), scaled to end at 1, and its strength.
        Vec4 shine{0};
        Color glowColor = colors::Clear;
        float glowRadius = 0;
    };

    /// Puts the state back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        Scope(const Scope&) = delete;
        ~Scope() { _painter._state = _saved; }

    private:
        Painter& _painter;
        State _saved;
    };

    explicit Painter(const Mat4& worldToClip = Mat4(1), Depth depth = Depth::Ignore);
    Painter(const Painter&) = delete;
    /// Flushes.
    ~Painter();
    /// Issues the draw calls. It leaves depth writes on, and blending, culling, depth and scissor tests off.
    void Flush();
    /// The same, but only inside those rectangles of the target's pixels, which must not overlap.
    void FlushWithin(std::span<const Rect> parts);
    /// A rectangle of the target's pixels, and the things queued that are drawn there: from the `from`th to before
    /// the `to`th, in the order of Contents.
    struct Part {
        Rect pixels;
        size_t from = 0;
        size_t to = SIZE_MAX;
    };
    /// Draws only those, and keeps what is queued, so that other parts, into this target or another of its size,
    /// can follow. The parts of one call must not overlap.
    void DrawParts(std::span<const Part> parts);
    /// Forgets what is queued.
    void Discard();
    /// A digest and the pixels of each thing queued, in order: the same list paints the same picture.
    std::vector<std::pair<uint64_t, Rect>> Contents() const;
    /// Something queued is solid and fills the target, so what the target holds before the flush does not matter.
    bool HidesTarget() const { return _hidesTarget; }

    void SetTransform(const Mat4& localToWorld);

    // These add to the state, until the enclosing Scope ends.

    void MultiplyAlpha(float alpha) { _state.tint.a *= alpha; }
    /// Draws only inside the rectangle's upright bounds on the screen.
    void Clip(const Rect& rect, float radius = 0);
    /// Draws only outside them.
    void Hole(const Rect& rect, float radius = 0, float softness = 0);
    void Grey(float amount = 1) { _state.grey = std::max(_state.grey, amount); }
    /// Only what reaches the margins is drawn outside these pixels of the target.
    void KeepWithin(const Rect& pixels);
    /// What follows may be drawn in the margins.
    void ReachMargins();
    /// Flips what follows about the upright line at `x` of the current transform.
    void Mirror(float x);
    /// A slanted band of light that crosses `rect` as `progress` runs from 0 to 1.
    void Shine(const Rect& rect, float progress, float width, float strength);
    /// A halo round each sprite.
    void Glow(Color color, float radius);

    float Alpha() const { return _state.tint.a; }
    /// Whether any of the rectangle can show.
    bool IsVisible(const Rect& rect) const;
    /// Target pixels to one unit of the current transform.
    float PixelScale() const;

    void DrawRect(const Rect& rect, Color color);
    /// `part` is the piece of the picture to show, in 0..1 from its bottom left.
    void DrawSprite(Sprite sprite, const Rect& rect, Color color = {}, const Rect& part = {{0, 0}, {1, 1}});
    /// `border` (left, bottom, right, top, in the sprite's own units) keeps its size; the middle stretches.
    void DrawSliced(Sprite sprite, const Rect& rect, Vec4 border, Color color = {});
    /// The sector from twelve o'clock through `turns` of a circle; positive is clockwise. No sprite gives plain colour.
    void DrawSector(Sprite sprite, const Rect& rect, float turns, Color color = {});
    void DrawShape(const Rect& rect, const ShapeStyle& style, Color color = {});
    /// The layout's origin goes to `origin`. Only the first `characters` show; the last of them may be growing in.
    void DrawText(const TextLayout& layout, Vec2 origin, const TextStyle& style, Color color, float characters = 1e9f);
    /// A GL texture with premultiplied alpha whose first row is its bottom.
    void DrawTexture(unsigned texture, const Rect& rect, Color color = {}, const Rect& part = {{0, 0}, {1, 1}});

private:
    Rect ToPixels(const Rect& rect) const;
    Window ToWindow(const Rect& rect, float radius, float softness) const;
    /// To be called before drawing something that is solid all over `rect`.
    void DropWhatIsHiddenBy(const Rect& rect);
    /// Whether the large solid pieces drawn since the last drop fill the target together.
    bool PiecesFillTarget() const;
    void DrawHalo(Sprite sprite, const Rect& rect, float alpha);
    /// A texture's `places` over `rect`, which colour nothing outside `shownPlaces`.
    void DrawPicture(unsigned texture, const Rect& rect, Color color, const Rect& places, const Rect& shownPlaces);

    std::unique_ptr<PaintQueue> _queue;
    Mat4 _worldToClip;
    Depth _depth;
    State _state;
    bool _hidesTarget = false;

    /// A large solid piece of the target, in pixels, and how much had been queued before it.
    struct Piece {
        Rect pixels;
        uint32_t queuedBefore;
    };
    std::vector<Piece> _pieces;
};

}  // namespace engine
