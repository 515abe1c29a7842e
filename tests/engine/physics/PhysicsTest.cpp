/*
 * Checks trigger reports and rays against three body boxes centred at x 0, 1 and 2. Finder strings
 * together the names it is told of, in order, and Found steps the app, then hands that string over
 * and empties it, so a check sees only new reports.
 */
#include "engine/physics/Physics.h"
#include "support/AppTest.h"

using namespace engine;
using Role = BoxCollider::Role;

namespace {

struct Finder final : Component {
    void OnTriggerEnter(BoxCollider& other) override {
        found += other.node.name;
        if (onlyOne) node.SetActive(false);
    }

    std::string found;
    bool onlyOne = false;
};

/// Three unit bodies "a", "b" and "c" in a row along x, from the origin.
class PhysicsTest : public AppTest {
protected:
    PhysicsTest() {
        for (const char* name : {"a", "b", "c"}) {
            bodies.emplace_back(Node::Create(name).SetPosition({bodies.size(), 0, 0}).Add<BoxCollider>(Role::Body));
        }
    }

    std::string Found() {
        Step(2);
        return std::exchange(finder.found, {});
    }

    std::vector<Ref<BoxCollider>> bodies;
    Finder& finder = Node::Create("finder").Add<Finder>();
};

TEST_F(PhysicsTest, OverlapsThatExistAreReportedOnceAndAgainAfterOffAndOn) {
    // Three wide at the origin, it spans x from -1.5 to 1.5, and "c" begins at 1.5.
    BoxCollider& box = finder.node.Add<BoxCollider>(Role::Trigger, Vec3(3, 1, 1));
    EXPECT_EQ(finder.found, "");
    EXPECT_EQ(Found(), "ab") << "c only touches it";
    EXPECT_EQ(Found(), "");

    // A higher order puts "a" after "b" in the next report.
    bodies[0]->order = 1;
    box.SetEnabled(false);
    box.SetEnabled(true);
    EXPECT_EQ(Found(), "ba");

    bodies[0]->node.SetActive(false);
    bodies[0]->node.SetActive(true);
    EXPECT_EQ(Found(), "a");
}

TEST_F(PhysicsTest, ABoxFollowsRotationAndScaleAndStopsWhenSwitchedOff) {
    finder.node.SetPosition({2, 0, 0}).SetLocalScale({0.5f, 1, 5}).Add<BoxCollider>(Role::Trigger);
    EXPECT_EQ(Found(), "c");
    finder.onlyOne = true;
    // Turned, its depth of 5 runs along x from -0.5 to 4.5 and newly reaches "a" and "b";
    // switching off in the first callback must hold back "b".
    finder.node.SetEuler({0, 90, 0});
    EXPECT_EQ(Found(), "a");
}

TEST_F(PhysicsTest, RaysSkipTheirOwnBoxAndSeeFreshMoves) {
    const Ray ray{{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(Physics::RaycastAll(ray, 10).size(), 2u);
    EXPECT_FALSE(Physics::Raycast(ray, 0.4f));
    bodies[1]->node.SetPosition({4, 0, 0});
    EXPECT_EQ(Physics::Raycast(ray, 10)->collider, bodies[2]);
    bodies[1]->node.layer = 3;
    // "b" at 4 has its near face at 3.5; the layer mask skips the nearer "c".
    EXPECT_FLOAT_EQ(Physics::Raycast(ray, 10, Physics::LayerBit(3))->distance, 3.5f);
}

}  // namespace
