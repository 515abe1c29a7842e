/*
 * Makes lists of points for plates and lathes. The round shapes place points with OnCircle, which
 * counts in turns from +x towards +y, while Rounded and RoundedProfile pass the corners of a given
 * list through AddRoundedCorner.
 */
#include "engine/render/MeshBuilder.h"

namespace engine::outlines {
namespace {

Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)};
}

/// Always adds `steps` + 1 points, so that outlines with other measures still correspond point for point.
void AddRoundedCorner(Outline& result, Vec2 before, Vec2 corner, Vec2 after, float radius, int steps) {
    const auto towards = [&](Vec2 neighbour) {
        const float length = glm::distance(corner, neighbour);
        // `radius` is measured along the edge and stops at its middle, so neighbouring corners
        // cannot overlap: on an edge 1 long, 0.2 cuts 0.2 and 3 cuts 0.5. A point given twice has
        // no edge on that side, so its corner stays sharp.
        return length > 0 ? Lerp(corner, neighbour, std::min(radius / length, 0.5f)) : corner;
    };
    const Vec2 from = towards(before);
    const Vec2 to = towards(after);
    for (int step = 0; step <= steps; ++step) {
        const float t = float(step) / float(std::max(steps, 1));
        // A quadratic curve that leaves along one edge and arrives along the other, pulled towards
        // the corner without reaching it.
        result.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
}

}  // namespace

Outline Circle(float radius, int points) {
    Outline result;
    for (int i = 0; i < points; ++i) result.push_back(OnCircle(float(i) / float(points)) * radius);
    return result;
}

Outline RoundedRect(Vec2 size, float radius, int cornerSteps) {
    radius = std::min({radius, size.x / 2, size.y / 2});
    // Without a radius, each corner's points would coincide, so one is made. Such an outline has 4
    // points rather than 4 * (cornerSteps + 1), and does not correspond to a rounded one.
    if (radius <= 0) cornerSteps = 0;
    const Vec2 inner = size * 0.5f - radius;
    const Vec2 centers[] = {inner, {-inner.x, inner.y}, -inner, {inner.x, -inner.y}};
    Outline result;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            // Each corner sweeps its own quarter turn: corner 1 at step 2 of 4 gives 1.5 quarters,
            // or 135 degrees.
            const float quarters = float(corner) + float(step) / float(std::max(cornerSteps, 1));
            result.push_back(centers[corner] + OnCircle(quarters / 4) * radius);
        }
    }
    return result;
}

Outline Star(int tips, float outerRadius, float innerRadius) {
    Outline result;
    for (int i = 0; i < 2 * tips; ++i) {
        // A quarter turn puts the first tip at +y. Even points are tips, odd ones the notches
        // between.
        result.push_back(OnCircle(0.25f + float(i) / float(2 * tips)) * (i % 2 ? innerRadius : outerRadius));
    }
    return result;
}

Outline Heart(float width, int points) {
    Outline result;
    for (int i = 0; i < points; ++i) {
        const float t = 2 * Pi * float(i) / float(points);
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t) + 2.5f;
        // The curve spans -16..16 in x, so dividing by 32 makes it `width` wide.
        result.push_back(Vec2(x, y) * (width / 32));
    }
    return result;
}

Outline Arrow(float length, float headWidth, float shaftWidth) {
    const float tip = length / 2;
    // The head takes at most 0.7 of the length, so some shaft is left however wide the head is.
    const float neck = tip - std::min(headWidth * 0.65f, length * 0.7f);
    const float head = headWidth / 2;
    const float shaft = shaftWidth / 2;
    return {{0, tip}, {-head, neck}, {-shaft, neck}, {-shaft, -tip}, {shaft, -tip}, {shaft, neck}, {head, neck}};
}

Outline Rounded(const Outline& outline, float radius, int steps) {
    const size_t count = outline.size();
    Outline result;
    for (size_t i = 0; i < count; ++i) {
        // Adding `count` before subtracting 1 keeps the unsigned index from wrapping below 0: of 4
        // points, the one before 0 is 3.
        AddRoundedCorner(result, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], radius, steps);
    }
    return result;
}

Outline RoundedProfile(const Outline& profile, float radius, int steps) {
    // Fewer than three points have no inner corner, and an empty profile has no front to read.
    if (profile.size() < 3) return profile;
    Outline result{profile.front()};
    for (size_t i = 1; i + 1 < profile.size(); ++i) {
        AddRoundedCorner(result, profile[i - 1], profile[i], profile[i + 1], radius, steps);
    }
    result.push_back(profile.back());
    return result;
}

}  // namespace engine::outlines
