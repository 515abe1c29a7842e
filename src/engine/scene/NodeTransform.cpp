/*
 * Turns a node's local position, angles and scale into world values and back. Setters store the
 * local values and mark the cached world matrices of the node and its descendants stale;
 * WorldMatrix rebuilds them on demand. Turns are computed apart from scale, by multiplying the
 * bases up the chain of parents.
 */
#include <optional>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The turn of `node` and all above it, when that is about y alone. Such turns add up with no rounding.
std::optional<float> PureYaw(const Node* node) {
    // A node without a parent passes null here and gets 0, which still counts as a pure yaw.
    float yaw = 0;
    for (; node; node = node->Parent()) {
        const Vec3 euler = node->LocalEuler();
        if (euler.x != 0 || euler.z != 0) return std::nullopt;
        yaw += euler.y;
    }
    return yaw;
}

float Unscale(float value, float scale) {
    return scale == 0 ? 0 : value / scale;
}

}  // namespace

Node& Node::SetLocalPosition(Vec3 position) {
    _position = position;
    MarkMoved();
    return *this;
}

Node& Node::SetLocalEuler(Vec3 degrees) {
    _euler = {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
    _basis = EulerMatrix(_euler);
    MarkMoved();
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkMoved();
    return *this;
}

Vec3 Node::Euler() const {
    // With 350 degrees of yaw above and 20 of its own, the node reads 10. SetEuler takes the same
    // path backwards: 10 - 350 is -340, which is stored as 20.
    if (const auto yaw = PureYaw(_parent)) return {_euler.x, WrapAngle(_euler.y + *yaw), _euler.z};
    return ToEuler(Rotation());
}

Quat Node::Rotation() const {
    return glm::quat_cast(WorldBasis());
}

Vec3 Node::WorldScale() const {
    const Mat3 axes = WorldBasis();
    const Mat3 world(WorldMatrix());
    // Measures each world column along the node's unscaled axis, so a mirrored axis keeps its
    // minus sign and any skew from uneven scales above is left out. The division makes up for axes
    // that are not exactly of unit length.
    const auto along = [&](int axis) { return glm::dot(axes[axis], world[axis]) / glm::dot(axes[axis], axes[axis]); };
    return {along(0), along(1), along(2)};
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Node& Node::SetEuler(Vec3 degrees) {
    if (const auto yaw = PureYaw(_parent)) return SetLocalEuler({degrees.x, degrees.y - *yaw, degrees.z});
    return SetRotation(FromEuler(degrees));
}

Node& Node::SetRotation(Quat rotation) {
    return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::Rotate(Vec3 degrees) {
    SetLocalRotation(LocalRotation() * FromEuler(degrees));
}

void Node::LookAt(Vec3 target, Vec3 up) {
    const Vec3 forward = Normalized(target - Position());
    if (forward != Vec3(0)) SetRotation(LookRotation(forward, up));
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return WorldMatrix() * Vec4(local, 1);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes the steps of UpdateWorldMatrix in reverse: move, turn, then scale. The transpose is
    // the inverse because the basis holds no scale. Unturned, with position 10 and scale 2, an x
    // of 16 in the parent becomes 3.
    const Vec3 scaled = glm::transpose(_basis) * (inParent - _position);
    return {Unscale(scaled.x, _scale.x), Unscale(scaled.y, _scale.y), Unscale(scaled.z, _scale.z)};
}

Vec3 Node::TransformDirection(Vec3 local) const {
    return WorldBasis() * local;
}

Vec3 Node::InverseTransformDirection(Vec3 world) const {
    return glm::transpose(WorldBasis()) * world;
}

Mat3 Node::WorldBasis() const {
    return _parent ? _parent->WorldBasis() * _basis : _basis;
}

void Node::MarkMoved() {
    // All below a stale node are stale already.
    if (std::exchange(_worldIsStale, true)) return;
    for (Node* child : _children) child->MarkMoved();
}

void Node::UpdateWorldMatrix() const {
    const Mat4 local(Vec4(_basis[0] * _scale.x, 0), Vec4(_basis[1] * _scale.y, 0), Vec4(_basis[2] * _scale.z, 0),
                     Vec4(_position, 1));
    // Brings the ancestors up to date first, so no fresh node is left under a stale one. MarkMoved
    // depends on this when it stops early.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
}

}  // namespace engine
