#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An oriented box that follows its node's rotation and scale. Rays hit it while it is enabled on an active node.
class BoxCollider final : public Component {
public:
    static constexpr bool Copyable = true;

    enum class Role {
        Pickable,  ///< only rays see it
        Body,      ///< triggers report it too
        Trigger,   ///< its node's components get OnTriggerEnter for each body that enters
    };

    explicit BoxCollider(Role role, Vec3 size = Vec3(1), Vec3 center = {});
    BoxCollider(const BoxCollider& original);

    const Role role;
    Vec3 size;
    Vec3 center;
    /// Triggers report in ascending order, then in build order; the bodies in one trigger likewise.
    int order = 0;

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    uint64_t _buildIndex;
    std::vector<Lifetime> _inside;
};

}  // namespace engine
