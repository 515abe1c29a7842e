#include "engine/render/KeptWorld.h"

#include <algorithm>
#include <type_traits>

namespace engine {
namespace {

/// A software renderer takes about as long to copy the picture, its depth and stencil as to draw this many triangles,
/// and finishes all that it has queued first: a flat ground alone is quicker drawn again.
constexpr int LeastTrianglesKept = 10'000;

/// Every field, written one by one, so that no padding between them counts.
class Record {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_standard_layout_v<T>);
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        _bytes.insert(_bytes.end(), bytes, bytes + sizeof(T));
    }

    void Add(const BatchKind& kind) {
        Add(kind.mesh), Add(kind.firstIndex), Add(kind.indexCount), Add(kind.blendShape), Add(kind.queue);
        Add(kind.shading), Add(kind.pattern), Add(kind.stencil), Add(kind.rainbow), Add(kind.mirrored);
        Add(kind.outlined);
    }

    void Add(std::span<const MeshInstance> instances) {
        static_assert(sizeof(MeshInstance) == 28 * sizeof(float), "an instance is floats alone");
        Add(instances.size());
        const auto* bytes = reinterpret_cast<const std::byte*>(instances.data());
        _bytes.insert(_bytes.end(), bytes, bytes + instances.size_bytes());
    }

    std::vector<std::byte> Take() { return std::move(_bytes); }

private:
    std::vector<std::byte> _bytes;
};

std::vector<std::byte> StartOf(const View& view, std::span<const std::pair<uint64_t, Rect>> backdrop,
                               Color background) {
    Record record;
    record.Add(view.viewProjection), record.Add(view.right), record.Add(view.up), record.Add(view.forward);
    record.Add(view.size), record.Add(view.screenOrigin), record.Add(view.screenSize);
    record.Add(background);
    record.Add(backdrop.size());
    for (const auto& [digest, pixels] : backdrop) record.Add(digest), record.Add(pixels.min), record.Add(pixels.max);
    return record.Take();
}

/// The batches drawn before the shadows, up to the first whose pixels change with time alone, as a rainbow's hues
/// drift, or whose mesh nothing else holds, as a rope's made anew each frame.
std::span<const Batch> KeepableOf(const DrawList& list) {
    const std::span<const Batch> solids(list.Batches().data(), list.SolidCount());
    const auto changing = std::find_if(solids.begin(), solids.end(), [](const Batch& batch) {
        return batch.kind.rainbow || batch.mesh.use_count() == 1;
    });
    return solids.first(size_t(changing - solids.begin()));
}

/// How many of the batches, from the first, are the same in both.
size_t SameFromFirst(const std::vector<std::vector<std::byte>>& batches,
                     const std::vector<std::vector<std::byte>>& others) {
    return size_t(std::mismatch(batches.begin(), batches.end(), others.begin(), others.end()).first - batches.begin());
}

template <typename T>
std::vector<T> First(const std::vector<T>& all, size_t count) {
    return {all.begin(), all.begin() + ptrdiff_t(count)};
}

}  // namespace

KeptWorld::Plan KeptWorld::Next(const DrawList& list, std::span<const std::pair<uint64_t, Rect>> backdrop,
                                Color background) {
    Records now{StartOf(list.CurrentView(), backdrop, background), {}, {}, {}};
    int triangles = 0;
    for (const Batch& batch : KeepableOf(list)) {
        Record record;
        record.Add(batch.kind);
        record.Add(std::span<const MeshInstance>(batch.instances));
        now.batches.push_back(record.Take());
        now.meshes.push_back(batch.mesh);
        now.triangles.push_back(triangles += batch.TriangleCount());
    }

    Plan plan;
    if (_kept && _kept->start == now.start && SameFromFirst(_kept->batches, now.batches) == _kept->batches.size()) {
        plan = {true, _kept->batches.size(), {}};
    } else {
        _kept.reset();
    }
    // What stood still since the last frame is kept, where that adds to the copy.
    const size_t still = now.start == _last.start ? SameFromFirst(now.batches, _last.batches) : 0;
    if (still > plan.from && now.triangles[still - 1] >= LeastTrianglesKept) {
        plan.keepAt = still;
        _kept = Records{now.start, First(now.batches, still), First(now.meshes, still), First(now.triangles, still)};
    }
    _last = std::move(now);
    return plan;
}

void KeptWorld::Forget() {
    _last = {};
    _kept.reset();
}

}  // namespace engine
