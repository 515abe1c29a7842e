/*
 * Draws a rope as a cubic curve between two nodes, whose two inner control points are weights on
 * springs. OnLateUpdate pulls each weight towards its RestingPlace, PointAt reads the curve, and
 * Submit samples it into a tube or a row of links, in two stretches once torn. Between ResetShape
 * and the next update the weights are out of date, so PointAt takes the resting places instead.
 */
#include "engine/render/Rope.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr float PiecesPerUnit = 5;
constexpr int YarnSides = 6;
constexpr float RecoilSeconds = 0.45f;
/// Radians a second.
constexpr float SwaySpeed = 9;
/// How much of the way along `endAxis` the rope takes to line up with it.
constexpr float EndRun = 0.5f;
/// The springs would blow up on a longer step.
constexpr float LongestStep = 1.0f / 30;

}  // namespace

Rope::Rope(Ref<Node> startPoint, Ref<Node> endPoint, const Material& material)
    : startPoint(startPoint), endPoint(endPoint) {
    SetMaterial(material);
}

void Rope::ResetShape() {
    _isMoving = false;
    _tornAt = -1;
}

void Rope::Tear() {
    if (!IsTorn()) _tornAt = Time::Now();
}

Vec3 Rope::RestingPlace(int weight) const {
    const Vec3 start = startPoint->Position();
    const Vec3 span = endPoint->Position() - start;
    // The curve arrives in the direction from this point to the end, so that direction has to lie
    // along the axis. For a span of (4, 2, 0) and an axis of (1, 0, 0) the point is start + (2, 2,
    // 0). The axis must have length 1.
    if (weight == 1 && endAxis != Vec3()) return start + span - endAxis * (glm::dot(span, endAxis) * EndRun);
    // Opposite signs bend the rope into an S. 3 + sin stays between 2 and 4, so the bends swell
    // and shrink but never change sides.
    const float swing = (weight == 0 ? 1.0f : -1.0f) * sway * float(3 + std::sin(Time::Now() * SwaySpeed + weight));
    return start + span * (float(weight + 1) / 3) + sag * glm::length(span) + Vec3(span.z, 0, -span.x) * swing;
}

void Rope::OnLateUpdate() {
    if (!startPoint || !endPoint) return;
    const float seconds = std::min(Time::Delta(), LongestStep);
    const float leash = glm::distance(startPoint->Position(), endPoint->Position()) / 2;
    for (int i = 0; i < 2; ++i) {
        Weight& weight = _weights[i];
        const Vec3 rest = RestingPlace(i);
        if (!_isMoving) weight = {rest, {}};
        weight.velocity += ((rest - weight.position) * stiffness - weight.velocity * damping) * seconds;
        const Vec3 lag = weight.position + weight.velocity * seconds - rest;
        weight.position = rest + (glm::length(lag) > leash ? Normalized(lag) * leash : lag);
    }
    _isMoving = true;
}

Vec3 Rope::PointAt(float t) const {
    const Vec3 start = startPoint->Position();
    const Vec3 end = endPoint->Position();
    const auto control = [&](int i) { return _isMoving ? _weights[i].position : RestingPlace(i); };
    const float s = 1 - t;
    Vec3 point = start * (s * s * s) + control(0) * (3 * s * s * t) + control(1) * (3 * s * t * t) + end * (t * t * t);
    // An end below the floor lowers the limit, so the curve still reaches it.
    point.y = std::max(point.y, std::min({floorY, start.y, end.y}));
    return point;
}

void Rope::Submit(DrawList& list) const {
    if (!startPoint || !endPoint) return;
    if (!IsTorn()) return SubmitStretch(list, 0, 1);
    // Goes from 0.5 to 0 within RecoilSeconds, after which both stretches are too short to draw.
    const float left = 0.5f * (1 - Evaluate(Ease::OutCubic, Clamp01(float(Time::Now() - _tornAt) / RecoilSeconds)));
    SubmitStretch(list, 0, left);
    // Runs from the end node inwards, so that in both stretches t = 0 is the held end, which the
    // whip leaves in place.
    SubmitStretch(list, 1, 1 - left);
}

void Rope::SubmitStretch(DrawList& list, float from, float to) const {
    const float length = glm::distance(PointAt(from), PointAt(to));
    if (length < 0.01f) return;
    // A length of 2 gives 8 links at a spacing of 0.25 and a scale of 1, or 10 pieces of yarn.
    const float wanted = linkMesh ? length / (linkSpacing * linkScale) : std::max(length * PiecesPerUnit, 6.0f);
    const int pieces = std::max(RoundToInt(std::min(wanted, 96.0f)), 1);

    std::vector<Vec3> path;
    for (int i = 0; i <= pieces; ++i) {
        const float t = float(i) / float(pieces);
        const float whip = IsTorn() ? t * t * length * 0.3f : 0;
        path.push_back(PointAt(Lerp(from, to, t)) + Vec3(0, whip, whip * std::sin(t * 5 + from * Pi)));
    }

    if (!linkMesh) return list.AddMesh(shapes::Tube(path, radius, YarnSides).Build(), materials, Mat4(1));
    for (int i = 0; i < pieces; ++i) {
        const Quat turn = LookRotation(path[i + 1] - path[i]) * FromEuler({0, 0, i % 2 ? 90 : 0});
        const Mat4 place = glm::translate(Mat4(1), (path[i] + path[i + 1]) * 0.5f) * glm::mat4_cast(turn);
        list.AddMesh(linkMesh, materials, glm::scale(place, Vec3(linkScale)));
    }
}

}  // namespace engine
