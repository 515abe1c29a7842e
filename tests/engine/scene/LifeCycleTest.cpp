/*
 * Pins down when the engine calls the handlers of components, and in which order. Probes,
 * routines, tweens and event handlers append words to one shared trace, which the tests compare as
 * a whole, so an extra, missing or misplaced call fails. A test sets up nodes, drives time with
 * Step or Wait, and empties the trace with Take between its stages. Handlers that throw are
 * counted through TakeFaults instead.
 */
#include "engine/core/Fault.h"
#include "engine/core/Input.h"
#include "engine/core/Lists.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Assemble.h"
#include "engine/scene/Children.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerArea.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

std::string trace;

/// Writes each handler into the trace, as "a.create ".
class Probe : public Component {
public:
    explicit Probe(int order = 0) : _order(order) {}
    void Note(std::string_view what) const { trace += node.name + "." + std::string(what) + " "; }
    void Ring() { Note("ring"); }
    void Chime() { Note("chime"); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnFocus(bool) override { Note("focus"); }
    void OnQuit() override { Note("quit"); }
    void OnTriggerEnter(BoxCollider&) override { Note("trigger"); }
    int CreateOrder() const override { return _order; }
    // The opposite sign tells the two orders apart: a probe with -1 is created before one with 0
    // but started after it.
    int StartOrder() const override { return -_order; }

    int _order;
};

// Only this probe notes updates, so tests with a plain Probe can step freely without filling the
// trace.
class Ticker final : public Probe {
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

// Both arguments are taken by value because the coroutine lives on after the call; a reference to
// a temporary would dangle after the wait.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    trace += note + " ";
}

class LifeCycleTest : public AppTest {
protected:
    // The trace is global, so whatever an earlier test left in it has to go first.
    LifeCycleTest() { trace.clear(); }

    static std::string Take() { return std::exchange(trace, {}); }

    Probe& StartedProbe(std::string name = "a") {
        Probe& probe = Node::Create(std::move(name)).Add<Probe>();
        // The step lets OnStart run, and Take then discards create, enable and start. A test's
        // trace begins with what it does itself.
        Step();
        Take();
        return probe;
    }
};

TEST_F(LifeCycleTest, AStepRunsItsPhasesInOrder) {
    Node::Create("body").Add<BoxCollider>(BoxCollider::Role::Body);
    Ticker& a = Node::Create("a").Add<Ticker>();
    a.node.Add<BoxCollider>(BoxCollider::Role::Trigger);
    // Destroy waits for the end of the step, so the component still goes through each phase first
    // and its disable and destroy come last.
    a.node.Destroy();
    a.StartRoutine(NoteAfter(EndOfFrame(), "end-of-frame"));
    tween::DelayedCall(a, 0, [] { trace += "tween "; });
    a.StartRoutine(NoteAfter(NextStep(), "routine"));
    a.CallAfter(0, &Probe::Ring);

    Node& row = Node::Create("canvas").Add<ui::Canvas>().node.AddChild("row");
    row.Add<ui::Graphic>().takesInput = true;
    row.Add<ui::PointerArea>().onPress.Subscribe(a, [] { trace += "input "; });
    row.Add<ui::ContentFitter>().fitWidth = true;
    ui::RectOf(row).onSizeChanged.Subscribe(a, [] { trace += "layout "; });
    Input::QueuePress(ui::CanvasToScreen({}));
    // Create and enable run as soon as the component is added to an active node; start waits for
    // the next step.
    EXPECT_EQ(Take(), "a.create a.enable ");

    Step();
    EXPECT_EQ(Take(),
              "input a.start a.trigger a.update a.ring routine tween a.late layout end-of-frame a.disable a.destroy ");
}

TEST_F(LifeCycleTest, ASceneIsBuiltWholeThenCreatedThenStartedEachInItsOrder) {
    Scenes::Register("scene", [](Node& root) {
        root.AddChild("a").Add<Probe>();
        root.AddChild("b").Add<Probe>(-1);
        root.AddChild("hidden").Add<Probe>().node.SetActive(false);
        trace += "built ";
    });
    Scenes::Load("scene");
    Step();
    // No handler runs until the whole scene is built. Then b comes first with create order -1 and
    // last with start order 1, and the hidden probe isn't created at all.
    EXPECT_EQ(Take(), "built b.create b.enable a.create a.enable a.start b.start ");

    Scenes::Root().Find("b")->KeepAcrossScenes();
    Scenes::Register("empty", [](Node&) {});
    // Scenes are numbered from 0 as they are registered, so 1 is "empty".
    const Ref<SceneLoad> load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    Step(5);
    // Without permission to activate, the load stops at Ready however many steps pass, and the old
    // scene stays untouched.
    EXPECT_EQ(load->progress, SceneLoad::Ready);
    load->allowActivation = true;
    Step();
    EXPECT_EQ(Take(), "a.disable a.destroy ");

    app->Quit();
    EXPECT_EQ(Take(), "b.pause b.quit b.disable b.destroy ");
}

/// One copy outlives the scene loads; each load of its scene makes another.
class Lasting : public Component {
public:
    static inline Ref<Lasting> instance;

private:
    void OnCreate() override {
        // Only the first copy gets a yes here and writes to the trace, so a single "kept " after
        // three loads means that the later two were turned away.
        if (Scenes::KeepFirstCopy(instance, *this)) trace += "kept ";
    }
};

TEST_F(LifeCycleTest, TheFirstCopyOfALastingComponentIsKeptAndLaterCopiesGo) {
    Scenes::Register("scene", [](Node& root) { root.AddChild("lasting").Add<Lasting>(); });
    Scenes::Load("scene");
    Step();
    const Ref<Lasting> first = Lasting::instance;
    ASSERT_TRUE(first);
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("scene");
        Step(2);
    }
    EXPECT_EQ(Take(), "kept ");
    EXPECT_EQ(Lasting::instance.Get(), first.Get());
    EXPECT_EQ(Count(Scenes::FindAll<Lasting>(Inactive::Include)), 1);
}

TEST_F(LifeCycleTest, HandlersWaitForTheFirstActivation) {
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    Ticker& a = parent.AddChild("a").Add<Ticker>();
    Step();
    EXPECT_TRUE(a.node.ActiveSelf() && !a.node.IsActive());
    EXPECT_EQ(Take(), "");

    // Leaving the inactive parent makes the node active, which runs create and enable at once,
    // without a step.
    a.node.SetParent(nullptr);
    EXPECT_EQ(Take(), "a.create a.enable ");
    // Disabled before its first step, the component isn't started until it is enabled again. Start
    // then runs once and isn't repeated after the later deactivation.
    a.SetEnabled(false);
    Step();
    a.SetEnabled(true);
    Step();
    a.node.SetActive(false);
    a.node.SetActive(true);
    Step();
    EXPECT_EQ(Take(), "a.disable a.enable a.start a.update a.late a.disable a.enable a.update a.late ");
}

TEST_F(LifeCycleTest, FocusPauseAndQuitReachHiddenComponentsButNotThoseNeverCreated) {
    Node& never = Node::Create("never");
    never.SetActive(false);
    never.Add<Probe>();
    StartedProbe().node.SetActive(false);
    app->SetFocused(false);
    app->Quit();
    // The hidden probe was disabled once already, so quitting adds no second disable. The one that
    // was never created gets nothing, not even destroy.
    EXPECT_EQ(Take(), "a.disable a.focus a.pause a.quit a.destroy ");
}

TEST_F(LifeCycleTest, NothingOfADestroyedOwnerRuns) {
    Event<int> event;
    Probe& a = StartedProbe();
    const Ref<Probe> ref = a;
    a.CallAfter(0.1f, &Probe::Ring);
    a.StartRoutine(NoteAfter(Seconds(0.1f), "routine"));
    tween::Move(a, {1, 0, 0}, 0.1f).OnComplete([&a] { a.Ring(); }).OnKill([&a] { a.Ring(); });
    // This tween moves another node but belongs to a, so it must end with a although its target
    // lives on. The lambdas refer to a directly and would touch a dead object if they ran.
    tween::Move(Node::Create("other"), {1, 0, 0}, 0.1f).OwnedBy(a).OnComplete([&a] { a.Ring(); });
    event.Subscribe(a, [&a](int) { a.Ring(); });

    a.node.DestroyNow();
    EXPECT_FALSE(ref);
    Wait(1);
    event.Raise(1);
    EXPECT_EQ(Take(), "a.disable a.destroy ");
    EXPECT_THROW(ref->Ring(), std::logic_error);
}

TEST_F(LifeCycleTest, ChildrenDestroyedThisStepAreNotTheFirstLiveChild) {
    Node& parent = Node::Create("parent");
    EXPECT_EQ(FirstLiveChild(parent), nullptr);
    parent.AddChild("old");
    parent.AddChild("older");
    parent.DestroyChildren();
    Node& fresh = parent.AddChild("fresh");
    // Until the step ends the doomed two still stand before it.
    EXPECT_EQ(parent.ChildCount(), 3);
    EXPECT_EQ(FirstLiveChild(parent), &fresh);
    Wait(0.1f);
    EXPECT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(FirstLiveChild(parent), &fresh);
}

TEST_F(LifeCycleTest, DelayedCallsFireOnInactiveNodesInScaledTime) {
    Probe& a = StartedProbe();
    a.CallAfter(0.1f, &Probe::Ring);
    a.CallAfter(0.1f, &Probe::Ring);
    a.CallAfter(0.05f, &Probe::Chime);
    a.CallAfter(0.05f, &Probe::Chime);
    // Cancelling removes both pending calls of that method and leaves Ring alone. Neither stopping
    // the routines nor deactivating the node cancels a delayed call.
    a.CancelCalls(&Probe::Chime);
    a.StopAllRoutines();
    a.node.SetActive(false);
    Time::SetScale(2);
    // At double speed the 0.1 seconds pass in 0.05 of unscaled time, which falls due on the third
    // step, not the second.
    Step(2);
    EXPECT_EQ(Take(), "a.disable ");
    Step();
    EXPECT_EQ(Take(), "a.ring a.ring ");
}

TEST_F(LifeCycleTest, EventsAreRaisedOverASnapshotAndSurviveAFault) {
    Event<> event;
    Probe& a = StartedProbe();
    event.Subscribe(a, [&] {
        event.Unsubscribe(&a, &Probe::Ring);
        event.Subscribe(&a, &Probe::Chime);
        // Using an empty reference throws. The fault is recorded and the handlers after this one
        // still run.
        Ref<Probe>()->Ring();
    });
    event.Subscribe(&a, &Probe::Ring);
    event.Raise();
    // The round goes over the list as it stood at the start: Ring is still heard though just
    // unsubscribed, and Chime has to wait for the next round.
    EXPECT_EQ(Take(), "a.ring ");
    event.Raise();
    EXPECT_EQ(Take(), "a.chime ");
    EXPECT_EQ(TakeFaults().size(), 2u);
}

struct Unwinds {
    ~Unwinds() { trace += "unwound "; }
};

Routine Inner(Action first) {
    // Declared before the call, so its destructor leaves a mark however the routine ends: by
    // finishing, by being stopped or by an exception.
    const Unwinds local;
    first();
    trace += "inner ";
    co_await Seconds(0.05f);
}

Routine Outer(Action first) {
    co_await Inner(first);
    trace += "outer ";
}

TEST_F(LifeCycleTest, RoutinesRunAtOnceAndNestAtNoCost) {
    const RoutineHandle routine = StartedProbe().StartRoutine(Outer([] {}));
    Step(2);
    EXPECT_EQ(Take(), "inner ");
    Step();
    // Once the wait of 0.05 seconds is over, the inner routine ends and the outer one goes on in
    // the same step.
    EXPECT_EQ(Take(), "unwound outer ");
    EXPECT_FALSE(routine);
}

TEST_F(LifeCycleTest, ARoutineEndsWithDeactivationAndDoesNotStartOnAnInactiveNode) {
    Probe& a = StartedProbe();
    a.StartRoutine(Outer([&] { a.node.SetActive(false); }));
    // The routine switches off its own node but runs on to its next wait, so "inner" is still
    // written. Only then is it torn down, and "outer" never comes.
    EXPECT_EQ(Take(), "a.disable inner unwound ");
    // A routine refused on an inactive node isn't kept for later; activating the node afterwards
    // doesn't start it.
    a.StartRoutine(Outer([] {}));
    a.node.SetActive(true);
    Wait(1);
    EXPECT_EQ(Take(), "a.enable ");
}

TEST_F(LifeCycleTest, AnExceptionEndsOnlyItsRoutine) {
    Probe& a = StartedProbe();
    a.StartRoutine(NoteAfter(RealSeconds(0), "other"));
    a.StartRoutine(Outer([] { throw std::runtime_error("no"); }));
    Wait(1);
    // The exception leaves Inner before its note and ends Outer too, while the other routine of
    // the same component still finishes.
    EXPECT_EQ(Take(), "unwound other ");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(LifeCycleTest, ARestartResetsStaticsAndRunsNoHandler) {
    // A function's static is initialised only once per process, so the 3 found after the restart
    // must have been put back by Restart itself.
    static Static<int> count{3};
    static Event<> event;
    StartedProbe();
    ++*count;
    event.Subscribe(AppOwner(), [] { trace += "heard "; });
    Time::SetScale(2);

    Restart();
    event.Raise();
    // Silence here means two things: the probe got no disable or destroy, and the event lost its
    // subscriber.
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(Time::Scale(), 1);
}

struct Links final : Component {
    static constexpr bool Copyable = true;
    std::vector<Ref<Node>> nodes;
    Ref<Links> other;
};

TEST_F(LifeCycleTest, ACopyRefersToItsOwnParts) {
    Node& outside = Node::Create("outside");
    Links& top = Node::Create("top").Add<Links>();
    top.other = top.node.AddChild("child").Add<Links>();
    top.other->other = top;
    top.nodes = {top.other->node, outside};

    Node& copy = top.node.Copy(outside);
    // With the original gone, a reference that still pointed into it would be empty, so the checks
    // below can't pass by accident.
    top.node.DestroyNow();
    const Ref<Links> links = copy.Get<Links>();
    EXPECT_EQ(links->other, copy.Child(0).Get<Links>());
    EXPECT_EQ(links->other->other, links);
    // References to parts of the copied tree move to the matching copies, while one to a node
    // outside the tree stays as it was.
    EXPECT_EQ(links->nodes, (std::vector<Ref<Node>>{copy.Child(0), outside}));
}

}  // namespace
