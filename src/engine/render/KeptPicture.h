#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What the screen's picture shows from the last frame, for a window that keeps it: a frame is drawn again only where
/// what it paints differs, and not at all when nothing does.
class KeptPicture {
public:
    /// A digest and the pixels of each thing painted, in order.
    using Contents = std::vector<std::pair<uint64_t, Rect>>;

    /// The parts of the target to draw again, which do not overlap: none when the contents are the same, the whole
    /// target when nothing is kept or much has changed. Then the contents are kept.
    std::vector<Rect> Changes(Contents contents, const Rect& target);
    /// Of the contents of the last Changes, how many from the first stand still inside the part: up to the first that
    /// changed and reaches it.
    size_t StillBelow(const Rect& part) const;
    void Forget() { _kept.reset(); }

private:
    std::optional<Contents> _kept;
    /// Whether each of those changed.
    std::vector<bool> _changed;
};

}  // namespace engine
