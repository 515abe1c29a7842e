/*
 * Answers ray queries and reports bodies entering triggers, both on oriented boxes rebuilt from
 * the nodes at each call. Enabling and disabling colliders keeps one shared list per role, which
 * rays and the trigger pass read. The pass compares placements with those kept from the last time
 * and stops if none differ. Otherwise it tests bodies against triggers, and each trigger's record
 * of who is inside makes an entry count once until the body leaves.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <limits>

#include "engine/core/Lists.h"
#include "engine/core/Static.h"
#include "engine/scene/LifeCycle.h"

namespace engine {
namespace {

/// Boxes whose faces only touch do not overlap, however their positions were rounded.
constexpr float TouchTolerance = 1e-4f;

/// A collider's box in world space.
struct Box {
    // The absolute value keeps the half extents from going negative under a mirroring scale: size
    // 2 at scale -3 gives 3.
    explicit Box(const BoxCollider& collider)
        : center(collider.node.TransformPoint(collider.center)),
          axes{collider.node.Right(), collider.node.Up(), collider.node.Forward()},
          half(glm::abs(collider.size * collider.node.WorldScale()) * 0.5f) {}

    float Reach(Vec3 direction) const {
        return half.x * std::abs(glm::dot(axes[0], direction)) + half.y * std::abs(glm::dot(axes[1], direction)) +
               half.z * std::abs(glm::dot(axes[2], direction));
    }

    Vec3 center;
    std::array<Vec3, 3> axes;
    Vec3 half;
};

// Separating axis test: the boxes are apart if a gap shows along one of 15 directions, their 3 + 3
// face normals and the 9 cross products of their edges. Unit boxes one apart on x give 1 >= 0.5 +
// 0.5 - 0.0001, so they only touch and do not overlap.
bool Overlap(const Box& a, const Box& b) {
    const auto separates = [&](Vec3 direction) {
        const float distance = std::abs(glm::dot(b.center - a.center, direction));
        // Parallel edges have a zero cross product. Without the check for it, 0 >= 0 + 0 - 0.0001
        // would hold and part any two such boxes.
        return direction != Vec3(0) && distance >= a.Reach(direction) + b.Reach(direction) - TouchTolerance;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    }
    for (const Vec3& edge : a.axes) {
        for (const Vec3& other : b.axes) {
            if (separates(Normalized(glm::cross(edge, other)))) return false;
        }
    }
    return true;
}

/// How far along the ray it enters the box; nothing when it misses or starts inside.
std::optional<float> Entry(const Box& box, const Ray& ray) {
    // The ray is in the box where its stretches between the three pairs of faces coincide. From x
    // = -5 straight along +x, a box at the origin with half extent 1 gives 4 and 6, so it enters
    // at 4.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float start = glm::dot(ray.origin - box.center, box.axes[axis]);
        const float speed = glm::dot(ray.direction, box.axes[axis]);
        if (std::abs(speed) < 1e-7f) {
            if (std::abs(start) > box.half[axis]) return std::nullopt;
            continue;
        }
        const float first = (-box.half[axis] - start) / speed;
        const float second = (box.half[axis] - start) / speed;
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    // A start inside the box makes `enter` negative, and a ray that just grazes an edge has
    // `enter` equal to `leave`.
    if (enter < 0 || enter >= leave) return std::nullopt;
    return enter;
}

using Colliders = std::vector<Ref<BoxCollider>>;

/// The colliders that are switched on, by role.
Static<std::array<Colliders, 3>> switchedOn;
uint64_t lastBuildIndex = 0;

Colliders& WithRole(BoxCollider::Role role) {
    return switchedOn->at(static_cast<size_t>(role));
}

struct Placement {
    Mat4 world;
    Vec3 size;
    Vec3 center;
    bool operator==(const Placement&) const = default;
};

/// Of the bodies and triggers at the last pass. Emptied when one is switched on.
Static<std::vector<Placement>> lastPlacements;

/// Walls keep their triggers on for a whole level, in which next to nothing that they could touch ever moves.
bool HasChangedSinceLastPass() {
    std::vector<Placement> placements;
    placements.reserve(lastPlacements->size());
    for (const auto role : {BoxCollider::Role::Body, BoxCollider::Role::Trigger}) {
        for (const Ref<BoxCollider>& box : WithRole(role)) {
            placements.push_back({box->node.WorldMatrix(), box->size, box->center});
        }
    }
    // After the swap `placements` holds the previous pass's list, and the new one is already
    // stored for the next comparison.
    std::swap(placements, *lastPlacements);
    return placements != *lastPlacements;
}

}  // namespace

class PhysicsWorld {
public:
    static void RunTriggerPass() {
        if (WithRole(BoxCollider::Role::Trigger).empty() || !HasChangedSinceLastPass()) return;
        std::vector<std::pair<Ref<BoxCollider>, Box>> bodies;
        // These boxes are taken before any callback runs. A body that a callback moves is tested
        // at its new place in the next pass, whose placements then differ.
        for (const auto& body : InReportOrder(BoxCollider::Role::Body)) bodies.emplace_back(body, Box(*body));

        for (const Ref<BoxCollider>& trigger : InReportOrder(BoxCollider::Role::Trigger)) {
            if (!IsOn(trigger)) continue;
            const Box volume(*trigger);
            for (const auto& [body, box] : bodies) {
                if (!IsOn(body) || !Overlap(volume, box)) {
                    Remove(trigger->_inside, body.Life());
                } else if (AddUnique(trigger->_inside, body.Life())) {
                    LifeCycle::TellTriggerEnter(trigger->node, *body);
                    // The callback may have switched this trigger off, which empties `_inside`;
                    // going on would fill it again.
                    if (!IsOn(trigger)) break;
                }
            }
        }
    }

private:
    static bool IsOn(const Ref<BoxCollider>& collider) { return collider && collider->IsActiveAndEnabled(); }

    static Colliders InReportOrder(BoxCollider::Role role) {
        Colliders& colliders = WithRole(role);
        const auto before = [](const auto& a, const auto& b) {
            return std::pair(a->order, a->_buildIndex) < std::pair(b->order, b->_buildIndex);
        };
        if (!std::is_sorted(colliders.begin(), colliders.end(), before)) {
            std::sort(colliders.begin(), colliders.end(), before);
        }
        // Returned as a copy, since callbacks may switch colliders on or off and so change the
        // shared list during the caller's loop.
        return colliders;
    }
};

BoxCollider::BoxCollider(Role role, Vec3 size, Vec3 center)
    : role(role), size(size), center(center), _buildIndex(++lastBuildIndex) {}

BoxCollider::BoxCollider(const BoxCollider& original)
    : Component(original),
      role(original.role),
      size(original.size),
      center(original.center),
      order(original.order),
      _buildIndex(++lastBuildIndex) {}

void BoxCollider::OnEnable() {
    WithRole(role).emplace_back(this);
    // A body switched off and on in one place has lost its entry in `_inside`, yet its placement
    // would compare equal. The emptied list makes the next pass run all the same.
    if (role != Role::Pickable) lastPlacements->clear();
}

void BoxCollider::OnDisable() {
    Remove(WithRole(role), Ref<BoxCollider>(this));
    _inside.clear();
    if (role != Role::Body) return;
    for (const Ref<BoxCollider>& trigger : WithRole(Role::Trigger)) Remove(trigger->_inside, Life());
}

std::vector<RayHit> Physics::RaycastAll(Ray ray, float maxDistance, uint32_t layerMask) {
    // Unit length makes Entry's result a world distance, comparable with `maxDistance`.
    ray.direction = Normalized(ray.direction);
    std::vector<RayHit> hits;
    for (const Colliders& colliders : *switchedOn) {
        for (const Ref<BoxCollider>& collider : colliders) {
            if (!(layerMask & LayerBit(collider->node.layer))) continue;
            if (const auto distance = Entry(Box(*collider), ray); distance && *distance <= maxDistance) {
                hits.push_back({collider, ray.origin + ray.direction * *distance, *distance});
            }
        }
    }
    SortBy(hits, [](const RayHit& hit) { return hit.distance; });
    return hits;
}

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance, uint32_t layerMask) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics::RunTriggerPass() {
    PhysicsWorld::RunTriggerPass();
}

}  // namespace engine
