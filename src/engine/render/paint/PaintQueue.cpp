/*
 * Turns strokes into quads in clip space and gathers them into batches that share a shader,
 * texture and clipping, so that each batch takes one draw call. A stroke may join an earlier batch
 * only if no batch after that one overlaps it, which keeps the order of painting visible on
 * screen. Batches index one common list of vertices, and each item remembers its first vertex, so
 * ranges of items can be drawn or dropped. Flush draws everything and empties the queue, while
 * Draw draws chosen parts and keeps it.
 */
#include "engine/render/paint/PaintQueue.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/paint/RectMath.h"

namespace engine {
namespace {

/// From this many pixels on, drawing without blending saves more than a draw call of its own costs.
constexpr float LargeArea = 200 * 200;

// One set for each context, used by all the queues drawn there, since vertex arrays cannot be
// shared between contexts.
struct PaintBuffers {
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{gl::Buffer::Kind::Indices};
};

/// The local plane is seen edge on, or squeezed to a line, as a card's rim between turns: nothing in it covers a pixel,
/// though the bounds of its quads would keep what lies over them apart.
bool IsEdgeOn(const Mat4& matrix) {
    constexpr float Rounding = 1e-6f;
    // Depth is left out: x, y and w alone decide where a point lands on the screen.
    const Vec3 x{matrix[0].x, matrix[0].y, matrix[0].w}, y{matrix[1].x, matrix[1].y, matrix[1].w};
    const Vec3 origin{matrix[3].x, matrix[3].y, matrix[3].w};
    // The three vectors span no volume when the axes are parallel or the plane passes through the
    // eye.
    const float volume = glm::dot(glm::cross(x, y), origin);
    // Scaling by the lengths makes the test independent of units. An axis of zero length gives 0
    // on both sides, so the comparison must include equality.
    return std::abs(volume) <= Rounding * glm::length(x) * glm::length(y) * glm::length(origin);
}

// Half the size, the radius and the inverse of the softness, which must therefore not be zero: a
// softness of 2 gives 0.5.
Vec4 BoxOf(const Painter::Window& window) {
    return {window.pixels.Size() / 2.0f, window.radius, 1 / window.softness};
}

}  // namespace

// Takes the viewport current at this moment, so the target must be bound first; a later change of
// viewport is not noticed.
PaintQueue::PaintQueue() {
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    _viewport = {Vec2(view[0], view[1]), Vec2(view[0] + view[2], view[1] + view[3])};
}

Vec2 PaintQueue::ToPixels(Vec4 clipPosition) const {
    // Dividing by w gives -1 to 1, then 0 to 1, then a place in the viewport: x of 0.5 with w of 1
    // is 0.75, or pixel 600 of 800. The lower limit on w avoids dividing by zero, or flipping a
    // corner that lies behind the eye.
    return PointAt(_viewport, Vec2(clipPosition) / std::max(clipPosition.w, 1e-4f) * 0.5f + 0.5f);
}

void PaintQueue::Add(const Painter::State& state, const PaintStroke& stroke, const Rect& rect, const Rect& places,
                     Color color, const Rect* shows) {
    const auto at = CornersOf(rect), place = CornersOf(places);
    const PaintCorner corners[] = {
        {at[0], place[0], color}, {at[1], place[1], color}, {at[2], place[2], color}, {at[3], place[3], color}};
    Add(state, stroke, corners, shows);
}

// The corners must come in fours, in order around each quad. Nothing but the vertex list is
// touched until the stroke is known to show.
void PaintQueue::Add(const Painter::State& state, const PaintStroke& stroke, std::span<const PaintCorner> corners,
                     const Rect* shows) {
    const auto first = uint32_t(_vertices.size());
    const Mat4& matrix = state.localToClip;
    if (IsEdgeOn(matrix)) return;
    Rect pixels{Vec2(INFINITY), Vec2(-INFINITY)};
    float leastAlpha = 1, mostAlpha = 0;
    for (const PaintCorner& corner : corners) {
        // The third column is left out because every corner lies in the local plane, where z is 0.
        const Vec4 position = matrix[0] * corner.position.x + matrix[1] * corner.position.y + matrix[3];
        const Color color = corner.color * state.tint;
        const float alpha = Clamp01(color.a);
        _vertices.push_back(
            {position, Vec4(color.r, color.g, color.b, 1) * alpha, corner.place, stroke.box, stroke.detail});
        const Vec2 pixel = ToPixels(position);
        pixels = Enclosing(pixels, {pixel, pixel});
        leastAlpha = std::min(leastAlpha, alpha);
        mostAlpha = std::max(mostAlpha, alpha);
    }
    pixels = Common(pixels, state.scissor);
    // Outside the scissor or wholly clear: the vertices are taken back before any batch or item
    // refers to them.
    if (!HasArea(pixels) || mostAlpha == 0) return _vertices.resize(first);

    Settings settings = SettingsFor(state, stroke, pixels);
    // Blending may be dropped only if no pixel can come out partly clear, so a clip or a hole
    // rules it out. The area counts after the scissor: 300 by 100 pixels is 30000, below 40000,
    // and stays blended.
    settings.opaque = stroke.brush == Brush::Flat && leastAlpha == 1 && !settings.shader.clip &&
                      !settings.shader.hole && pixels.Width() * pixels.Height() >= LargeArea;
    Batch& batch = BatchFor(settings, pixels);
    batch.bounds = Enclosing(batch.bounds, pixels);
    batch.covered.push_back({pixels, first});
    // Only the item's own area is narrowed by what shows; the batch keeps the full bounds for
    // deciding the order.
    _items.push_back({Digest(settings, std::span(_vertices).subspan(first)),
                      shows ? ShownPixels(matrix, *shows, pixels) : pixels, first});
    for (uint32_t quad = first; quad < _vertices.size(); quad += 4) {
        // Two triangles to a quad: the one starting at vertex 4 gives 4, 5, 6 and 4, 6, 7.
        batch.indices.insert(batch.indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
}

Rect PaintQueue::ShownPixels(const Mat4& matrix, const Rect& shows, const Rect& pixels) const {
    Rect within{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : CornersOf(shows)) {
        const Vec2 pixel = ToPixels(matrix[0] * corner.x + matrix[1] * corner.y + matrix[3]);
        within = Enclosing(within, {pixel, pixel});
    }
    const Rect shown = Common(pixels, within);
    // Without an overlap the common rectangle may be inside out, so a default one is returned
    // instead.
    return HasArea(shown) ? shown : Rect{};
}

PaintQueue::Settings PaintQueue::SettingsFor(const Painter::State& state, const PaintStroke& stroke,
                                             const Rect& pixels) {
    Settings settings{.shader = {stroke.brush, stroke.knit},
                      .texture = stroke.texture,
                      .scissor = state.scissor,
                      .grey = state.grey,
                      .shine = state.shine};
    settings.shader.filter = state.grey > 0 || state.shine.w > 0;
    // A stroke that keeps clear of the round corners needs no clip in the shader. Leaving the
    // window out of its settings lets it share a batch with unclipped strokes, and lets a large
    // one be drawn without blending.
    if (state.roundClip && !Encloses(InsideCorners(state.roundClip->pixels, state.roundClip->radius), pixels)) {
        settings.shader.clip = true;
        settings.clip = *state.roundClip;
    }
    // The soft edge reaches beyond the hole itself, so the hole is grown by it before the test.
    if (state.hole && Overlap(Grown(state.hole->pixels, state.hole->softness), pixels)) {
        settings.shader.hole = true;
        settings.hole = *state.hole;
    }
    return settings;
}

bool PaintQueue::Batch::Covers(const Rect& pixels) const {
    // The bounds rule out most batches cheaply, but they also enclose gaps between strokes, so the
    // separate rectangles decide.
    return Overlap(bounds, pixels) && std::any_of(covered.rbegin(), covered.rend(),
                                                  [&](const Cover& cover) { return Overlap(cover.pixels, pixels); });
}

// Walks back from the newest batch and settles on the earliest match that it can reach. With
// batches A and B and a stroke that matches A, the stroke joins A if B does not overlap it;
// otherwise it gets a new batch after B.
PaintQueue::Batch& PaintQueue::BatchFor(const Settings& settings, const Rect& pixels) {
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        // The match is checked before the overlap: joining a batch that covers these pixels is
        // fine, as the new quads are drawn after those already in it.
        if (batch->settings == settings) earliest = &*batch;
        if (batch->Covers(pixels)) break;
    }
    return earliest ? *earliest : _batches.emplace_back(Batch{settings, pixels});
}

// The place of the vertices in the queue is not included, so the same stroke gives the same digest
// wherever it stands.
uint64_t PaintQueue::Digest(const Settings& settings, std::span<const Vertex> vertices) {
    // FNV-1a over the values, never over the padding between them.
    uint64_t digest = 14695981039346656037u;
    const auto add = [&](const auto& value) {
        const auto* byte = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(value); ++i) digest = (digest ^ byte[i]) * 1099511628211u;
    };
    const PaintShader& shader = settings.shader;
    // The brush has the low eight bits to itself and must stay below 256: brush 2 with knit gives
    // 2 + 256 = 258.
    add(uint32_t(shader.brush) | shader.knit << 8 | shader.clip << 9 | shader.hole << 10 | shader.filter << 11 |
        settings.opaque << 12);
    add(settings.texture);
    // An id stays the same when the pixels behind it are replaced, so the revision is added too.
    add(gl::Revision(settings.texture));
    for (const Painter::Window& window : {settings.clip, settings.hole}) {
        add(window.pixels);
        add(window.radius);
        add(window.softness);
    }
    add(settings.scissor);
    add(settings.grey);
    add(settings.shine);
    // That is 4 + 4 + 2 + 4 + 4 floats. Padding would bring in stray bytes and tell equal vertices
    // apart.
    static_assert(sizeof(Vertex) == sizeof(float) * 18, "a vertex is floats alone");
    for (const Vertex& vertex : vertices) add(vertex);
    return digest;
}

void PaintQueue::BeginDrawing(Painter::Depth depth) {
    Upload();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    gl::SetEnabled(GL_DEPTH_TEST, depth == Painter::Depth::Test);
    // Paint may be hidden by depth already there but writes none, so strokes in one plane cannot
    // hide each other.
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
}

void PaintQueue::EndDrawing() {
    for (const GLenum capability : {GL_BLEND, GL_SCISSOR_TEST, GL_DEPTH_TEST}) glDisable(capability);
    glDepthMask(GL_TRUE);
}

// With no rectangles everything is drawn once. Otherwise the batches are gone through for each
// rectangle, so overlapping ones would blend translucent paint twice.
void PaintQueue::Flush(Painter::Depth depth, std::span<const Rect> within) {
    if (_batches.empty()) return Clear();
    BeginDrawing(depth);
    if (within.empty()) DrawBatches(nullptr);
    for (const Rect& part : within) DrawBatches(&part);
    Clear();
    EndDrawing();
}

void PaintQueue::Draw(Painter::Depth depth, std::span<const Painter::Part> parts) {
    if (_batches.empty() || parts.empty()) return;
    // Another queue may have filled the buffers since.
    BeginDrawing(depth);
    for (const Painter::Part& part : parts) DrawBatches(part);
    EndDrawing();
}

void PaintQueue::DrawBatches(const Rect* within) {
    int firstIndex = 0;
    for (const Batch& batch : _batches) {
        const int count = int(batch.indices.size());
        if (!within) {
            Apply(batch.settings);
            gl::DrawIndexed(firstIndex, count);
        } else if (HasArea(Common(batch.bounds, *within))) {
            Settings settings = batch.settings;
            settings.scissor = Common(settings.scissor, *within);
            Apply(settings);
            gl::DrawIndexed(firstIndex, count);
        }
        // Skipped batches count too, because Upload puts the indices of all batches one after
        // another in this same order.
        firstIndex += count;
    }
}

uint32_t PaintQueue::FirstVertexOf(size_t item) const {
    // A number past the last item gives the end of the vertices, so it can serve as the end of a
    // range.
    return item < _items.size() ? _items[item].from : uint32_t(_vertices.size());
}

void PaintQueue::DrawBatches(const Painter::Part& part) {
    const uint32_t from = FirstVertexOf(part.from), to = FirstVertexOf(part.to);
    if (from >= to) return;
    int firstIndex = 0;
    for (const Batch& batch : _batches) {
        const auto count = std::ptrdiff_t(batch.indices.size());
        if (HasArea(Common(batch.bounds, part.pixels))) {
            // A batch holds its quads in the order they came, six indices to each, the first its first vertex.
            const auto quadAt = [&](uint32_t vertex) {
                std::ptrdiff_t low = 0, high = count / 6;
                while (low < high) {
                    const std::ptrdiff_t middle = (low + high) / 2;
                    batch.indices[size_t(middle * 6)] < vertex ? low = middle + 1 : high = middle;
                }
                return low * 6;
            };
            const std::ptrdiff_t begin = quadAt(from), end = quadAt(to);
            if (begin < end) {
                Settings settings = batch.settings;
                settings.scissor = Common(settings.scissor, part.pixels);
                Apply(settings);
                gl::DrawIndexed(firstIndex + int(begin), int(end - begin));
            }
        }
        firstIndex += int(count);
    }
}

void PaintQueue::Clear() {
    _vertices.clear();
    _batches.clear();
    _items.clear();
}

// The vertices themselves stay in the list, so the indices and items that remain need no
// renumbering.
void PaintQueue::DropBefore(uint32_t vertices) {
    // A batch holds its quads in the order they came, so those to drop are at its start.
    for (Batch& batch : _batches) {
        const auto kept = std::ranges::find_if(batch.indices, [&](uint32_t index) { return index >= vertices; });
        batch.indices.erase(batch.indices.begin(), kept);
        // Covers go with their quads; left behind, they would still keep later strokes out of
        // earlier batches.
        std::erase_if(batch.covered, [&](const Cover& cover) { return cover.from < vertices; });
        // Bounds cannot be shrunk by taking a rectangle away, so they are built again from those
        // that remain.
        batch.bounds = {Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Cover& cover : batch.covered) batch.bounds = Enclosing(batch.bounds, cover.pixels);
    }
    std::erase_if(_batches, [](const Batch& batch) { return batch.indices.empty(); });
    std::erase_if(_items, [&](const Item& item) { return item.from < vertices; });
}

void PaintQueue::Upload() {
    const auto& buffers = gl::PerContext<PaintBuffers>();
    std::vector<uint32_t> indices;
    for (const Batch& batch : _batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    buffers.layout.Feed(buffers.vertices, sizeof(Vertex),
                        {{0, 4, offsetof(Vertex, position)},
                         {1, 4, offsetof(Vertex, color)},
                         {2, 2, offsetof(Vertex, place)},
                         {3, 4, offsetof(Vertex, box)},
                         {4, 4, offsetof(Vertex, detail)}});
    buffers.vertices.Upload(_vertices);
    buffers.indices.Upload(indices);
}

void PaintQueue::Apply(const Settings& settings) {
    const gl::Program& program = settings.shader.Program();
    program.Use();
    // Uniforms are set only for the features that this shader was chosen with; the other settings
    // keep their defaults.
    if (settings.shader.clip) {
        program.Set("clipCenter", settings.clip.pixels.Center());
        program.Set("clipBox", BoxOf(settings.clip));
    }
    if (settings.shader.hole) {
        program.Set("holeCenter", settings.hole.pixels.Center());
        program.Set("holeBox", BoxOf(settings.hole));
    }
    if (settings.shader.filter) {
        program.Set("grey", settings.grey);
        program.Set("shine", settings.shine);
    }
    if (settings.texture) glBindTexture(GL_TEXTURE_2D, settings.texture);
    gl::SetEnabled(GL_BLEND, !settings.opaque);
    // Edges are rounded as in RenderTarget::CopyParts, so a rectangle covers the same pixels when
    // it is drawn and when it is copied.
    const Vec2i from = glm::round(settings.scissor.min), to = glm::round(settings.scissor.max);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace engine
