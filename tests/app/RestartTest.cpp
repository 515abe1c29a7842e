/*
 * Starts the app, then loads scene 0 three times and checks that each load goes through scenes 0,
 * 1 and 2 again without leaving anything extra behind. A census of live objects is taken at the
 * menu after each restart, and neighbouring ones must be equal, so a leak of even one node or
 * subscription per restart shows.
 */
#include "app/setup/Launch.h"
#include "engine/core/Task.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "services/publisher/OlvendCore.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

constexpr int GameScene = 2;

/// What a load of scene 0 must leave as it found it.
struct Census {
    // Compared in order, so the same nodes in another order count as a change.
    std::vector<std::string> kept;
    int nodes = 0;
    int tweens = 0;
    int routines = 0;
    int subscriptions = 0;
    int tasks = 0;

    static Census Take() {
        Census census{.nodes = Node::LiveCount(),
                      .tweens = engine::tween::LiveCount(),
                      .routines = engine::RoutineRunner::RunningCount(),
                      .subscriptions = engine::EventBase::LiveCount(),
                      .tasks = engine::Tasks::RunningCount()};
        for (const Node* child : engine::LifeCycle::KeptRoot().Children()) census.kept.push_back(child->name);
        return census;
    }
    bool operator==(const Census&) const = default;
};

class RestartTest : public AppTest {
protected:
    void RunToTheMenu() {
        // The bound turns a start that never arrives into a failure instead of a hang. The scene
        // is checked before the first step, so a restart counts on Load having already left the
        // menu's scene.
        for (int step = 0; step < 1200 && Scenes::ActiveIndex() != GameScene; ++step) Step();
        ASSERT_EQ(Scenes::ActiveIndex(), GameScene);
        Wait(3);
    }
};

TEST_F(RestartTest, SceneZeroRunsTheWholeStartUpAgainAndTheKeptManagersStay) {
    Launch({});
    RunToTheMenu();
    const Ref<OlvendSDK::OlvendCore> core = OlvendSDK::OlvendCore::Instance();
    const Ref<ServerTimeProvider> serverTime = ServerTimeProvider::Instance();
    ASSERT_TRUE(core && serverTime);
    const std::vector<std::string> kept = Census::Take().kept;

    std::vector<int> loads;
    // Subscribed after the first start, so the list holds the restarts' loads alone. It is also in
    // place before the first census, so it weighs equally in all three.
    Scenes::OnLoaded.Subscribe(engine::AppOwner(), [&](int index) { loads.push_back(index); });
    std::vector<Census> censuses;
    for (int restart = 0; restart < 3; ++restart) {
        Scenes::Load(0);
        RunToTheMenu();
        censuses.push_back(Census::Take());
    }
    EXPECT_EQ(loads, (std::vector{0, 1, 2, 0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(OlvendSDK::OlvendCore::Instance(), core);
    EXPECT_EQ(ServerTimeProvider::Instance(), serverTime);
    // The first start is held to the kept names only; the counts are compared from one restart to
    // the next.
    EXPECT_EQ(censuses[0].kept, kept);
    EXPECT_TRUE(censuses[1] == censuses[0]) << "nodes " << censuses[0].nodes << " to " << censuses[1].nodes;
    EXPECT_TRUE(censuses[2] == censuses[1])
        << "subscriptions " << censuses[1].subscriptions << " to " << censuses[2].subscriptions;
}

}  // namespace
