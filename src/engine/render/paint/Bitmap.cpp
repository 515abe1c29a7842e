#include "engine/render/paint/Bitmap.h"

namespace engine {
namespace {

/// How much of the texel at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
    return std::min(float(index + 1), to) - std::max(float(index), from);
}

/// A bell-shaped blur of the alpha along one axis.
Bitmap BlurredAlong(const Bitmap& source, Vec2i axis, int reach, float gain) {
    Bitmap result(source.size);
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) {
            int sum = 0;
            for (int step = 1 - reach; step < reach; ++step) {
                const Vec2i at = glm::clamp(Vec2i(x, y) + axis * step, Vec2i(0), source.size - 1);
                sum += source.At(at.x, at.y).a * (reach - std::abs(step));
            }
            result.At(x, y) = Bitmap::Texel(std::min(float(sum) * gain / float(reach * reach), 255.0f));
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::Shrunk(Vec2i to) const {
    Bitmap result(to);
    const Vec2 span = Vec2(size) / Vec2(to);
    for (int y = 0; y < to.y; ++y) {
        for (int x = 0; x < to.x; ++x) {
            const Vec2 from = Vec2(x, y) * span, until = glm::min(from + span, Vec2(size));
            Vec4 sum(0);
            for (int row = int(from.y); float(row) < until.y; ++row) {
                for (int column = int(from.x); float(column) < until.x; ++column) {
                    sum += Vec4(At(column, row)) * (Overlap(column, from.x, until.x) * Overlap(row, from.y, until.y));
                }
            }
            result.At(x, y) = sum / (span.x * span.y) + 0.5f;
        }
    }
    return result;
}

Bitmap Bitmap::Padded(int margin) const {
    Bitmap result(size + 2 * margin);
    for (int y = 0; y < size.y; ++y) std::copy_n(&At(0, y), size.x, &result.At(margin, y + margin));
    return result;
}

Rect Bitmap::ShownPlaces(const Rect& uv) const {
    Vec2i low = size, high(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y) == Texel(0)) continue;
            low = glm::min(low, Vec2i(x, y));
            high = glm::max(high, Vec2i(x + 1, y + 1));
        }
    }
    if (glm::any(glm::greaterThanEqual(low, high))) return {};
    // A place up to a texel away from a coloured one takes some of it.
    const Vec2 perTexel = uv.Size() / Vec2(size);
    return {uv.min + Vec2(low - 1) * perTexel, uv.min + Vec2(high + 1) * perTexel};
}

Bitmap Bitmap::Halo(int reach) const {
    // A blur is at half strength on the shape's edge, where a halo should be at its full.
    constexpr float Gain = 2.2f;
    return BlurredAlong(BlurredAlong(Padded(reach), {1, 0}, reach, 1), {0, 1}, reach, Gain);
}

}  // namespace engine
