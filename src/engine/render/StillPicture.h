#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/KeptPicture.h"

namespace engine {

/// A second picture of the screen's size that keeps, around the things that move, what is painted beneath them and
/// stands still: a part drawn again starts from a copy of it instead of from all the layers under the moving thing.
/// This plans its use; the renderer draws.
class StillPicture {
public:
    /// How one part of the screen is drawn again.
    struct Use {
        Rect part;
        /// The things painted first that are copied from the still picture; the rest is painted over them. None
        /// means that the part is cleared and all is painted.
        size_t still = 0;
        /// Whether the still picture must first be painted with them over `area`, which holds the part.
        bool paint = false;
        Rect area;
    };

    /// For the parts of the target that KeptPicture gave for these contents. Afterwards, what it paints is taken to
    /// be in the still picture.
    std::vector<Use> Plan(const KeptPicture& kept, const KeptPicture::Contents& contents, std::span<const Rect> parts,
                          const Rect& target);
    void Forget() { _areas.clear(); }

private:
    struct Area {
        Rect pixels;
        /// Of the things that it holds.
        uint64_t digest;
    };
    std::vector<Area> _areas;
};

}  // namespace engine
