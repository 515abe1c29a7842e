#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Keeps what a frame of the world starts with while it stands still from frame to frame: the backdrop behind the
/// world, then the batches drawn first, the stencil masks, the ground and the solid meshes, up to the first that
/// changed. A frame starts from a copy of them, whose pixels, depth and stencil are the same as if they were drawn
/// again, where they hold enough triangles for the copy to cost less. This tells when; the renderer copies.
class KeptWorld {
public:
    struct Plan {
        /// Start from the copy kept, which holds the batches before `from`, rather than clear and paint the backdrop.
        bool fromCopy = false;
        size_t from = 0;
        /// Once the batches before it are drawn, keep a copy.
        std::optional<size_t> keepAt;

        bool operator==(const Plan&) const = default;
    };

    /// For a frame of this list over a backdrop of these contents, cleared first to the background.
    Plan Next(const DrawList& list, std::span<const std::pair<uint64_t, Rect>> backdrop, Color background);
    /// The copy is gone, as when the picture is made anew.
    void Forget();

private:
    /// What a frame's records are of: the view, the background and the backdrop first, then each batch that can be
    /// kept. The meshes are held so that the addresses in the records name no other.
    struct Records {
        std::vector<std::byte> start;
        std::vector<std::vector<std::byte>> batches;
        std::vector<MeshRef> meshes;
        /// Of the batches up to each.
        std::vector<int> triangles;
    };

    Records _last;
    /// Of the batches in the copy, if one is kept.
    std::optional<Records> _kept;
};

}  // namespace engine
