#pragma once

#include <span>
#include <vector>

#include "engine/render/paint/PaintShader.h"
#include "engine/render/paint/Painter.h"

namespace engine {

/// A corner of something painted, in the painter's local space.
struct PaintCorner {
    Vec2 position;
    /// Its meaning is the brush's.
    Vec2 place;
    Color color;
};

/// How a set of quads is painted.
struct PaintStroke {
    Brush brush = Brush::Flat;
    uint32_t texture = 0;
    Vec4 box;
    Vec4 detail;
    bool knit = false;
};

/// Collects quads into batches. A quad joins an earlier batch of its kind when nothing queued since lies under it.
class PaintQueue {
public:
    /// Takes the target's viewport from GL.
    PaintQueue();
    const Rect& Viewport() const { return _viewport; }
    Vec2 ToPixels(Vec4 clipPosition) const;

    /// Four corners to a quad, in order round it. With `shows`, in the same space, the quad colours nothing beyond it,
    /// and only its pixels there count as painted.
    void Add(const Painter::State& state, const PaintStroke& stroke, std::span<const PaintCorner> corners,
             const Rect* shows = nullptr);
    /// One quad, with `places` spread over it.
    void Add(const Painter::State& state, const PaintStroke& stroke, const Rect& rect, const Rect& places, Color color,
             const Rect* shows = nullptr);
    /// Draws what is queued and forgets it. With `within`, only inside those rectangles of pixels, which must not
    /// overlap.
    void Flush(Painter::Depth depth, std::span<const Rect> within = {});
    /// Draws some of what is queued in some parts, and keeps it all.
    void Draw(Painter::Depth depth, std::span<const Painter::Part> parts);

    /// One call to Add: what it drew, as a digest, and where.
    struct Item {
        uint64_t digest;
        Rect pixels;
        uint32_t from;
    };
    /// What is queued, in order: the same list draws the same pixels.
    const std::vector<Item>& Items() const { return _items; }
    /// Forgets what is queued.
    void Clear();
    uint32_t QueuedVertices() const { return uint32_t(_vertices.size()); }
    /// Forgets what was queued before that many vertices, which something solid hides.
    void DropBefore(uint32_t vertices);

private:
    struct Vertex {
        Vec4 position;
        Vec4 color;
        Vec2 place;
        Vec4 box;
        Vec4 detail;
    };

    /// Of the quad's pixels, those over `shows`, in its local space.
    Rect ShownPixels(const Mat4& matrix, const Rect& shows, const Rect& pixels) const;

    /// All that one draw call has in common.
    struct Settings {
        PaintShader shader;
        uint32_t texture = 0;
        bool opaque = false;
        Rect scissor;
        Painter::Window clip, hole;
        float grey = 0;
        Vec4 shine;

        bool operator==(const Settings&) const = default;
    };

    /// What one call to Add covers, from its first vertex on.
    struct Cover {
        Rect pixels;
        uint32_t from;
    };

    struct Batch {
        Settings settings;
        Rect bounds;
        std::vector<Cover> covered;
        std::vector<uint32_t> indices;

        bool Covers(const Rect& pixels) const;
    };

    static Settings SettingsFor(const Painter::State& state, const PaintStroke& stroke, const Rect& pixels);
    Batch& BatchFor(const Settings& settings, const Rect& pixels);
    void Upload();
    static void Apply(const Settings& settings);
    void BeginDrawing(Painter::Depth depth);
    static void EndDrawing();

    static uint64_t Digest(const Settings& settings, std::span<const Vertex> vertices);
    void DrawBatches(const Rect* within);
    /// The first vertex of an item, or the end of all.
    uint32_t FirstVertexOf(size_t item) const;
    void DrawBatches(const Painter::Part& part);

    Rect _viewport;
    std::vector<Item> _items;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace engine
