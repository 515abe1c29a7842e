/*
 * Checks how a Singleton component is found and how long it lives. A manager marked to be kept
 * must survive a second load of its scene and remain the one instance, and the lookup must pass
 * over a manager whose node is inactive.
 */
#include "game/foundation/Singleton.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using SingletonTest = AppTest;

struct Manager final : Singleton<Manager> {
    explicit Manager(bool isKept = false) { DontDestroyLoad = isKept; }
    void OnAwakeEvent() override { isAwake = true; }

    bool isAwake = false;
};

struct LookedUpManager final : Singleton<LookedUpManager> {
    void OnCreate() override {}
};

TEST_F(SingletonTest, AKeptManagerOutlivesItsSceneAndTheNextScenesCopy) {
    // The builder runs on each load, so the second load makes another Manager beside the kept one;
    // FindAll below must no longer see it.
    Scenes::Register("Scene", [](Node& root) { root.AddChild("Managers").AddChild("Manager").Add<Manager>(true); });
    Scenes::Load(0);
    Step();
    const Ref<Manager> first = Manager::Instance();
    Scenes::Load(0);
    Step();

    ASSERT_TRUE(first && first->isAwake);
    EXPECT_EQ(Scenes::FindAll<Manager>(), std::vector{first});
}

TEST_F(SingletonTest, TheLookUpFindsOnlyAManagerOnAnActiveNode) {
    Node& node = Node::Create("Hidden");
    node.SetActive(false);
    node.Add<LookedUpManager>().SetIsSingletonLogsEnabled(true);
    EXPECT_FALSE(LookedUpManager::Instance());

    node.SetActive(true);
    // Asked before Instance(), because activating the node does not fill the instance: the lookup
    // in the next call does.
    EXPECT_TRUE(LookedUpManager::IsInstanceNull());
    EXPECT_TRUE(LookedUpManager::Instance());
    EXPECT_TRUE(WasLogged("LookedUpManager': Hidden"));

    const Ref<LookedUpManager> second = Node::Create("Second").Add<LookedUpManager>();
    node.DestroyNow();
    Step();
    ASSERT_TRUE(second);
    EXPECT_EQ(LookedUpManager::Instance(), second);
}

}  // namespace
