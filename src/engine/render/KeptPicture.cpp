#include "engine/render/KeptPicture.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/render/paint/RectMath.h"

namespace engine {
namespace {

/// Each part costs a pass over everything that overlaps it.
constexpr size_t MostParts = 16;
/// Two parts that a part this much larger would hold are drawn as one: the pixels added cost about what a pass does.
constexpr float PartCost = 64 * 64;
/// Beyond this share of the target, one pass over all of it costs less.
constexpr float MostShare = 0.5f;

Rect ToWholePixels(const Rect& rect, const Rect& target) {
    return Common({glm::floor(rect.min), glm::ceil(rect.max)}, target);
}

float AreaOf(const Rect& rect) {
    return HasArea(rect) ? rect.Width() * rect.Height() : 0;
}

/// Joins parts that overlap until none does, then the pairs whose joining adds least until few are left and each
/// join would add more than a pass costs.
std::vector<Rect> Joined(std::vector<Rect> parts) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < parts.size() && !joined; ++a) {
            for (size_t b = a + 1; b < parts.size() && !joined; ++b) {
                if (!HasArea(Common(parts[a], parts[b]))) continue;
                parts[a] = Enclosing(parts[a], parts[b]);
                parts.erase(parts.begin() + std::ptrdiff_t(b));
                joined = true;
            }
        }
        if (joined || parts.size() < 2) continue;
        std::pair<size_t, size_t> cheapest{0, 1};
        float least = INFINITY;
        for (size_t a = 0; a < parts.size(); ++a) {
            for (size_t b = a + 1; b < parts.size(); ++b) {
                const float added = AreaOf(Enclosing(parts[a], parts[b])) - AreaOf(parts[a]) - AreaOf(parts[b]);
                if (added < least) std::tie(least, cheapest) = std::pair(added, std::pair(a, b));
            }
        }
        if (parts.size() <= MostParts && least > PartCost) continue;
        parts[cheapest.first] = Enclosing(parts[cheapest.first], parts[cheapest.second]);
        parts.erase(parts.begin() + std::ptrdiff_t(cheapest.second));
        joined = true;
    }
    return parts;
}

}  // namespace

std::vector<Rect> KeptPicture::Changes(Contents contents, const Rect& target) {
    const std::optional<Contents> kept = std::exchange(_kept, std::move(contents));
    const Contents& now = *_kept;
    _changed.assign(now.size(), true);
    if (!kept) return {target};

    // What is painted more or fewer times than before has changed, wherever it lies then and now.
    std::unordered_map<uint64_t, int> balance;
    for (const auto& [digest, pixels] : *kept) ++balance[digest];
    for (const auto& [digest, pixels] : now) --balance[digest];
    std::vector<Rect> parts;
    std::vector<uint64_t> before, after;
    for (const auto& [digest, pixels] : *kept) {
        balance[digest] != 0 ? parts.push_back(ToWholePixels(pixels, target)) : before.push_back(digest);
    }
    _changed.clear();
    for (const auto& [digest, pixels] : now) {
        _changed.push_back(balance[digest] != 0);
        _changed.back() ? parts.push_back(ToWholePixels(pixels, target)) : after.push_back(digest);
    }
    // The same things in another order may cover each other otherwise.
    if (before != after) return {target};
    std::erase_if(parts, [](const Rect& part) { return !HasArea(part); });

    parts = Joined(std::move(parts));
    float area = 0;
    for (const Rect& part : parts) area += AreaOf(part);
    if (area > MostShare * AreaOf(target)) return {target};
    return parts;
}

size_t KeptPicture::StillBelow(const Rect& part) const {
    if (!_kept) return 0;
    for (size_t i = 0; i < _kept->size(); ++i) {
        if (_changed[i] && HasArea(Common((*_kept)[i].second, part))) return i;
    }
    return _kept->size();
}

}  // namespace engine
