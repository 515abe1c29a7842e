/*
 * Writes poses on small node trees and reads them back, mostly by exact comparison, so conversions
 * between angles, local and world space may not drift. Setters return the node, which lets one
 * expression set and read. Only the position and scale left by reparenting get a tolerance.
 */
#include "engine/scene/Node.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

using TransformTest = AppTest;

TEST_F(TransformTest, AnglesReadBackExactlyAsSet) {
    Node& parent = Node::Create("parent").SetLocalEuler({0, 90, 0});
    Node& child = parent.AddChild("child");
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        EXPECT_EQ(child.SetEuler({0, yaw, 0}).Euler(), Vec3(0, yaw, 0));
        EXPECT_EQ(child.SetRotation(FromEuler({0, yaw, 90})).Euler(), Vec3(0, yaw, 90));
    }
    // Angles come back wrapped into 0 up to 360: -90 reads as 270 and 360 as 0.
    EXPECT_EQ(child.SetLocalEuler({120.5f, -90, 360}).LocalEuler(), Vec3(120.5f, 270, 0));
}

TEST_F(TransformTest, SpaceIsLeftHandedAndTurnsAboutZThenXThenY) {
    Node& node = Node::Create("node");
    EXPECT_EQ(node.SetEuler({0, 90, 0}).Forward(), Vec3(1, 0, 0));
    EXPECT_EQ(node.SetEuler({90, 0, 0}).Forward(), Vec3(0, -1, 0));
    // Z takes right to up, then X takes up to forward, then Y takes forward to (1, 0, 0); another
    // order would give another axis.
    EXPECT_EQ(node.SetEuler({90, 90, 90}).Right(), Vec3(1, 0, 0));
    node.LookAt({-3, 0, 0});
    EXPECT_EQ(node.Euler(), Vec3(0, 270, 0));
}

TEST_F(TransformTest, UnrotatedParentsKeepTheGroundAndRowsExact) {
    Node& grid =
        Node::Create("grid").SetPosition({0.37f, 0, -11.35f}).SetLocalScale(1.1f).AddChild("rows", {0, 0, 0.3f});
    // Worked out as -11.35 + 1.1 * (0.3 + 2.7) = -8.05. The cells must match it bit for bit.
    const float rowZ = grid.AddChild("first", {0, 0, 2.7f}).Position().z;
    for (int column = 1; column < 8; ++column) {
        const Vec3 position = grid.AddChild("cell", {0.9f * column, 0, 2.7f}).SetLocalEuler({0, 33, 90}).Position();
        EXPECT_EQ(position.y, 0);
        EXPECT_EQ(position.z, rowZ);
    }
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
    Node& parent = Node::Create("parent").SetPosition({1, 2, 3}).SetEuler({30, 40, 0}).SetLocalScale(2);
    Node& node = Node::Create("node").SetPosition({5, 0, 1}).SetEuler({0, 90, 0});
    node.SetParent(parent);
    EXPECT_LT(glm::distance(node.Position(), Vec3(5, 0, 1)), 1e-5f);
    EXPECT_EQ(node.Euler(), Vec3(0, 90, 0));
    EXPECT_NEAR(node.LocalScale().x, 0.5f, 1e-5f);

    // Nothing can be divided by a zero scale, so plain local values are expected instead of
    // infinities.
    parent.SetLocalScale(0);
    Node& other = Node::Create("other");
    other.SetParent(parent);
    EXPECT_EQ(other.LocalPosition(), Vec3(0));
    EXPECT_EQ(other.LocalScale(), Vec3(1));
}

}  // namespace
