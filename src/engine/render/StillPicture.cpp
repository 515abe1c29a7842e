#include "engine/render/StillPicture.h"

#include <algorithm>

#include "engine/render/paint/RectMath.h"

namespace engine {
namespace {

/// How far round a moving thing the still picture is painted, so that it can move for a while before that is needed
/// again. Painting it costs what drawing the part whole does.
constexpr float Reach = 64;
/// Beyond these, the oldest are forgotten.
constexpr size_t MostAreas = 24;

/// Of the first `count` things painted that reach the area, which alone paint its pixels.
uint64_t DigestOf(const KeptPicture::Contents& contents, size_t count, const Rect& area) {
    uint64_t digest = 14695981039346656037u;
    for (size_t i = 0; i < count; ++i) {
        if (!HasArea(Common(contents[i].second, area))) continue;
        digest = (digest ^ contents[i].first) * 1099511628211u;
    }
    return digest;
}

bool OverlapsAny(const Rect& rect, std::span<const Rect> others, const Rect* except) {
    return std::ranges::any_of(others, [&](const Rect& other) { return &other != except && Overlap(rect, other); });
}

}  // namespace

std::vector<StillPicture::Use> StillPicture::Plan(const KeptPicture& kept, const KeptPicture::Contents& contents,
                                                  std::span<const Rect> parts, const Rect& target) {
    std::vector<Use> uses;
    std::vector<Rect> painted, read;
    for (const Rect& part : parts) {
        Use use{part, kept.StillBelow(part)};
        // Where something only went away, all is painted there: the still picture would not be the same next time.
        if (use.still == contents.size()) use.still = 0;
        if (use.still == 0) {
            uses.push_back(use);
            continue;
        }
        const auto found = std::ranges::find_if(_areas, [&](const Area& area) {
            return Encloses(area.pixels, part) && area.digest == DigestOf(contents, use.still, area.pixels);
        });
        if (found != _areas.end()) {
            read.push_back(found->pixels);
        } else {
            // The area may reach no other part, nor anything else painted or read this frame, whose pixels it would
            // change. The part itself reaches none of them.
            use.paint = true;
            use.area = part;
            for (float reach = Reach; reach >= 1; reach /= 2) {
                const Rect grown = Common({glm::floor(part.min - reach), glm::ceil(part.max + reach)}, target);
                if (OverlapsAny(grown, parts, &part) || OverlapsAny(grown, painted, nullptr) ||
                    OverlapsAny(grown, read, nullptr))
                    continue;
                use.area = grown;
                break;
            }
            painted.push_back(use.area);
        }
        uses.push_back(use);
    }

    // What the paint covers no longer holds what it did.
    std::erase_if(_areas, [&](const Area& area) { return OverlapsAny(area.pixels, painted, nullptr); });
    for (const Use& use : uses) {
        if (use.paint) _areas.push_back({use.area, DigestOf(contents, use.still, use.area)});
    }
    if (_areas.size() > MostAreas) _areas.erase(_areas.begin(), _areas.end() - MostAreas);
    return uses;
}

}  // namespace engine
