/*
 * Turns the drawables that a view sees into instanced batches in the order of drawing. The
 * constructor lets the enabled ones submit themselves, and their calls come back into the same
 * list. AddMesh drops what lies outside the view, then adds one instance per visible material to
 * the batch of equal kind. Sorting happens once, at the end of that constructor, so a list made
 * with Empty keeps the order in which things were added.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Fault.h"
#include "engine/core/Lists.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// Leaves room for outlines and for blend shapes that overshoot.
constexpr float BoundsMargin = 1.2f;

// The first match wins, so the order of the tests matters: a transparent material that is also
// ground lands in Ground and is sorted there by opacity, not by distance.
Queue QueueOf(const Material& material) {
    if (material.stencil == Stencil::Mask) return Queue::StencilMask;
    if (material.shading == Shading::Occluder) return Queue::Occluder;
    if (material.onTop) return Queue::OnTop;
    if (material.ground) return Queue::Ground;
    if (material.shading == Shading::Outline) return Queue::Outline;
    return material.IsTransparent() ? Queue::Transparent : Queue::Opaque;
}

/// The first index and the index count that material `slot` covers.
std::pair<uint32_t, uint32_t> IndexRange(const Mesh& mesh, size_t slot, bool isLastMaterial) {
    // With 60 indices and parts starting at 0 and 36, slot 0 covers {0, 36} and slot 1 {36, 24}.
    // If slot 0 is the last material, it covers all 60.
    const auto total = static_cast<uint32_t>(mesh.indices.size());
    if (slot >= mesh.partStarts.size()) return {0, total};
    const bool runsToEnd = isLastMaterial || slot + 1 == mesh.partStarts.size();
    return {mesh.partStarts[slot], (runsToEnd ? total : mesh.partStarts[slot + 1]) - mesh.partStarts[slot]};
}

MeshInstance InstanceOf(const Material& m, const Mat4& world, float blend) {
    // glm stores columns, so the transpose yields rows. The fourth is dropped, and each row's w
    // holds the translation, which Sort reads.
    const Mat4 rows = glm::transpose(world);
    const Vec3 accent{m.accent.r, m.accent.g, m.accent.b};
    return {{rows[0], rows[1], rows[2]}, m.color,        accent, m.relief, m.tiling, m.offset, m.gloss,
            m.emission ? m.glow : 0,     m.outlineWidth, blend};
}

}  // namespace

DrawList::DrawList(const View& view) : _view(view) {
    for (const auto& drawable : Scenes::FindAll<Drawable>()) {
        if (drawable->IsEnabled() && view.Sees(drawable->node)) Guarded([&] { drawable->Submit(*this); });
    }
    Sort();
}

void DrawList::AddMesh(const MeshRef& mesh, std::span<const Material> materials, const Mat4& world, Blend blend) {
    if (!mesh || mesh->indices.empty() || !IsInView(*mesh, world)) return;
    const auto isOutline = [](const Material& material) { return material.shading == Shading::Outline; };
    const bool outlined = std::any_of(materials.begin(), materials.end(), isOutline);
    const bool mirrored = glm::determinant(Mat3(world)) < 0;
    // An unknown shape becomes -1 with amount 0, so the mesh is drawn unblended.
    const int shape = HasIndex(mesh->blendShapes, blend.shape) ? blend.shape : -1;
    // Every program blends, towards whatever shape the mesh's buffers last had.
    const float amount = shape >= 0 ? blend.amount : 0;

    for (size_t slot = 0; slot < materials.size(); ++slot) {
        const Material& material = materials[slot];
        if (material.color.a <= 0) continue;
        // A part followed by an outline counts as the last and takes the remaining indices. The
        // outline itself passes SIZE_MAX, beyond any part, to trace the whole mesh.
        const bool isLast = slot + 1 == materials.size() || isOutline(materials[slot + 1]);
        const auto [first, count] = IndexRange(*mesh, isOutline(material) ? SIZE_MAX : slot, isLast);
        const BatchKind kind{mesh.get(),
                             first,
                             count,
                             shape,
                             QueueOf(material),
                             material.shading,
                             material.pattern,
                             material.stencil,
                             material.rainbow,
                             mirrored,
                             outlined};
        BatchOf(kind, mesh).instances.push_back(InstanceOf(material, world, amount));
    }
}

bool DrawList::IsInView(const Mesh& mesh, const Mat4& world) const {
    // Tests the mesh's box in clip space without dividing by w, so boxes that reach behind the
    // camera work too. With center.x 6 and edge 1, a reach.x of 5.5 keeps the mesh and 4 drops it.
    // Depth is not tested, and a box with no width or height in the picture is dropped.
    const Mat4 toClip = _view.viewProjection * world;
    const Vec4 center = toClip * Vec4(mesh.Center(), 1);
    const Vec3 half = mesh.Size() * (BoundsMargin / 2);
    const Vec4 reach = glm::abs(toClip[0]) * half.x + glm::abs(toClip[1]) * half.y + glm::abs(toClip[2]) * half.z;
    const float edge = center.w + reach.w;
    return reach.x > 0 && reach.y > 0 && std::abs(center.x) - reach.x <= edge && std::abs(center.y) - reach.y <= edge;
}

Batch& DrawList::BatchOf(const BatchKind& kind, const MeshRef& mesh) {
    // Neighbouring submissions often share a kind, so the latest batch is tried before the search.
    // The returned reference holds only until another batch is added.
    if (_latestBatch < _batches.size() && _batches[_latestBatch].kind == kind) return _batches[_latestBatch];
    const auto found = std::find_if(_batches.begin(), _batches.end(), [&](const Batch& b) { return b.kind == kind; });
    _latestBatch = found - _batches.begin();
    return found == _batches.end() ? _batches.emplace_back(Batch{kind, mesh, {}}) : *found;
}

/// See-through things go from far to near inside a batch, and batches by their farthest. Sorting across batches would
/// be exact, but would cost a call for each ice cube. Solid batches go heaviest first, which keeps the device busy.
void DrawList::Sort() {
    const auto nearness = [&](const MeshInstance& instance) {
        return -glm::dot(Vec3(instance.worldRows[0].w, instance.worldRows[1].w, instance.worldRows[2].w),
                         _view.forward);
    };
    // This must come before the batches are sorted, which reads each front instance as the
    // farthest one.
    for (Batch& batch : _batches) {
        if (batch.kind.queue >= Queue::Transparent) SortBy(batch.instances, nearness);
    }
    SortBy(_batches, [&](const Batch& batch) {
        const Queue queue = batch.kind.queue;
        if (queue == Queue::Ground) return std::pair(queue, -batch.instances.front().color.a);
        if (queue >= Queue::Transparent) return std::pair(queue, nearness(batch.instances.front()));
        return std::pair(queue, -float(batch.TriangleCount()));
    });
}

}  // namespace engine
