/*
 * Small helpers for axis-aligned rectangles with y upwards; none of them puts a reversed rectangle
 * back in order.
 */
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

// A negative `by` shrinks; past half a side, min ends up beyond max.
inline Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

inline Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

// For rectangles that lie apart min passes max, which HasArea then refuses.
inline Rect Common(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline Rect Enclosing(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

// Rectangles that merely share an edge do not overlap.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// The point at these shares of the width and height.
inline Vec2 PointAt(const Rect& rect, Vec2 share) {
    return rect.min + rect.Size() * share;
}

// Shares that run backwards give a mirrored rectangle.
inline Rect PartOf(const Rect& rect, const Rect& shares) {
    return {PointAt(rect, shares.min), PointAt(rect, shares.max)};
}

/// Anticlockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// A rectangle that lies wholly inside one with round corners.
inline Rect InsideCorners(const Rect& rect, float radius) {
    // A round corner's arc comes within 1 - 1/√2, about 0.293, of its radius from each side;
    // rounded up, a radius of 10 insets by 3.
    constexpr float CornerDepth = 0.3f;
    return Grown(rect, -radius * CornerDepth);
}

}  // namespace engine
