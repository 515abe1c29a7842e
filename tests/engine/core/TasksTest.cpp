/*
 * Checks coroutine tasks: when they start and resume, how results, failures and cancellation
 * travel through awaits, and what happens to a task when its owner or the app goes. Small
 * coroutines write to a shared trace, and the tests read it to see which code ran and in what
 * order. CompletionSource settles a task by hand, while Wait and Step move game time for delays,
 * time-outs and conditions.
 */
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

// Shared by the coroutines and the tests. The fixture clears it at the start and Take empties it,
// so each check sees just what was written since the last.
std::string trace;

/// Writes into the trace when it goes, so that an unwound frame shows.
struct Mark {
    explicit Mark(std::string name) : name(std::move(name)) {}
    ~Mark() { trace += name + ".unwound "; }
    std::string name;
};

// Runs up to the co_await within the call. If the input fails or is cancelled, the exception
// leaves from there and "twice.got" is not written.
Task<int> Twice(Task<int> input) {
    trace += "twice.start ";
    const int value = co_await input;
    trace += "twice.got ";
    co_return value * 2;
}

// The message is taken by value, so it lives in the coroutine's frame. A reference could dangle by
// the time the task resumes.
Task<> Fail(Task<> before, std::string message) {
    co_await before;
    throw std::runtime_error(message);
}

/// What an owner's task looks like.
class Worker final : public Component {
public:
    Task<int> Wait(Task<int> input) {
        // Lives in the frame, so its destructor reports both a normal finish and a frame destroyed
        // while suspended.
        const Mark mark("worker");
        const int value = co_await input;
        trace += "worker.resumed ";
        co_return value + 1;
    }
};

// Turns a cancellation into -1 and leaves other failures to pass through.
Task<int> Awaiting(Task<int> task) {
    try {
        co_return co_await task;
    } catch (const Canceled&) {
        trace += "awaiter.canceled ";
        co_return -1;
    }
}

/// The chat's wait for an acknowledgement: ten seconds, or less when the caller gives up.
Task<int> AwaitAck(Task<int> ack, CancellationToken token) {
    // The linked token fires for the caller or the time-out, whichever comes first, and the wait
    // itself cannot tell which it was.
    CancellationSource timeout = CancellationSource::Linked({token});
    timeout.CancelAfter(10);
    try {
        co_return co_await ack.WithCancellation(timeout.Token());
    } catch (const Canceled&) {
        // The caller's own token decides: if it has fired, the cancellation passes on unchanged,
        // otherwise the wait ran out of time.
        if (token.IsCancelled()) throw;
        throw TimedOut("Server acknowledgment timed out");
    }
}

class TasksTest : public AppTest {
protected:
    TasksTest() { trace.clear(); }

    static std::string Take() { return std::exchange(trace, {}); }

    // False for a task that succeeded, and also for one still running, whose Result throws a
    // logic_error with another message.
    template <class T>
    static bool FailsWith(const Task<T>& task, std::string_view message) {
        try {
            task.Result();
        } catch (const std::exception& error) {
            return error.what() == message;
        }
        return false;
    }
};

TEST_F(TasksTest, RunAtOnceAndGoOnInsideTheSettlingCall) {
    CompletionSource<int> source;
    const Task<int> twice = Twice(source.GetTask());
    EXPECT_EQ(Take(), "twice.start ");
    EXPECT_FALSE(twice.IsDone());

    // The waiting coroutine resumes inside SetResult, so its trace and result are there on the
    // very next line, without a step.
    EXPECT_TRUE(source.SetResult(21));
    EXPECT_EQ(Take(), "twice.got ");
    EXPECT_EQ(twice.Result(), 42);

    EXPECT_FALSE(source.SetResult(5)) << "the first settle wins";
    EXPECT_FALSE(source.SetCanceled());
    EXPECT_EQ(source.GetTask().Result(), 21);

    const Task<int> again = Twice(source.GetTask());
    EXPECT_EQ(Take(), "twice.start twice.got ") << "awaiting a settled task goes on at once";
    EXPECT_EQ(again.Result(), 42);
    // Asking an unsettled task for its result throws and does not block.
    EXPECT_THROW(CompletionSource<int>().GetTask().Result(), std::logic_error);
}

TEST_F(TasksTest, FailuresReachWhatAwaitsThemWithTheirTypeAndInnerFailure) {
    CompletionSource<> gate;
    const Task<> failing = Fail(gate.GetTask(), "broken");
    // The input has already failed, so Twice fails within this call and keeps both the TimedOut
    // type and the failure nested in it.
    const Task<int> twice = Twice(Task<int>::FromError(TimedOut("late", std::make_exception_ptr(Failure("inner")))));
    EXPECT_THROW(twice.Result(), TimedOut);
    try {
        twice.Result();
    } catch (const TimedOut& error) {
        EXPECT_EQ(error.InnerMessage(), "inner");
    }
    EXPECT_FALSE(twice.IsCanceled());

    gate.SetResult();
    EXPECT_TRUE(failing.IsFailed());
    EXPECT_TRUE(FailsWith(failing, "broken"));

    CompletionSource<int> canceled;
    CancellationSource source;
    // The token given here must come out of the Canceled that Twice passes on, so a catcher can
    // see whose cancellation it was.
    canceled.SetCanceled(source.Token());
    const Task<int> awaiting = Twice(canceled.GetTask());
    EXPECT_TRUE(awaiting.IsCanceled());
    try {
        awaiting.Result();
    } catch (const Canceled& error) {
        EXPECT_EQ(error.Token(), source.Token());
    }
}

TEST_F(TasksTest, DelaysCountScaledGameTimeAndStandStillAtScaleZero) {
    const Task<> half = Delay(0.5);
    const Task<> later = Delay(1);
    EXPECT_TRUE(Delay(0).IsDone());
    Wait(0.45);
    EXPECT_FALSE(half.IsDone());
    Wait(0.1);
    EXPECT_TRUE(half.IsSucceeded());

    Time::SetScale(0);
    Wait(5);
    EXPECT_FALSE(later.IsDone());
    Time::SetScale(2);
    // By now 0.55 s of the one-second delay has passed, and the wait at scale zero added nothing.
    // At scale 2, 0.26 s counts as 0.52 s, which covers the remaining 0.45 s.
    Wait(0.26);
    EXPECT_TRUE(later.IsSucceeded());
}

TEST_F(TasksTest, LinkedSourcesSayWhichOneFiredAndATimeOutIsToldApart) {
    CancellationSource caller;
    CancellationSource timeout;
    timeout.CancelAfter(10);
    CancellationSource linked = CancellationSource::Linked({caller.Token(), timeout.Token()});
    const Task<> wait = Delay(60, linked.Token());

    Wait(9.9);
    EXPECT_FALSE(wait.IsDone());
    Wait(0.2);
    ASSERT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(timeout.IsCancelled());
    EXPECT_FALSE(caller.IsCancelled());
    try {
        wait.Result();
    } catch (const Canceled& error) {
        // The exception names the linked token and not the one that set it off, so the sources
        // themselves must be asked which fired.
        EXPECT_EQ(error.Token(), linked.Token());
    }

    CancellationSource other;
    // An empty token may be linked and simply has no say.
    CancellationSource both = CancellationSource::Linked({other.Token(), CancellationToken()});
    other.Cancel();
    EXPECT_TRUE(both.IsCancelled());
    EXPECT_TRUE(Delay(1, both.Token()).IsCanceled()) << "a cancelled token fails a new wait at once";

    CancellationSource dropped;
    const CancellationToken token = dropped.Token();
    dropped.CancelAfter(1);
    // Replacing the source drops its pending timer, while the token taken from it stays usable.
    dropped = CancellationSource();
    Wait(2);
    EXPECT_FALSE(token.IsCancelled()) << "a source that is gone lets go of its timer";
}

TEST_F(TasksTest, ATimeOutIsToldApartFromTheCallersCancellation) {
    CompletionSource<int> never;
    CancellationSource caller;
    const Task<int> timedOut = AwaitAck(never.GetTask(), caller.Token());
    CompletionSource<int> ack;
    const Task<int> acknowledged = AwaitAck(ack.GetTask(), {});
    ack.SetResult(7);
    EXPECT_EQ(acknowledged.Result(), 7);

    // The first wait is due at 10 s and the second, started at 5 s, at 15 s. At 10.1 s the first
    // has timed out and the second has 4.9 s left.
    Wait(5);
    const Task<int> canceled = AwaitAck(never.GetTask(), caller.Token());
    Wait(5.1);
    EXPECT_THROW(timedOut.Result(), TimedOut);
    EXPECT_FALSE(canceled.IsDone()) << "each wait has its own time-out, counted from its start";
    caller.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(FailsWith(canceled, "Server acknowledgment timed out"));
    Wait(20);
    // The acknowledgement never came, yet neither wait is left running once it has been given up.
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TasksTest, AnAbandonedWaitLeavesTheWorkRunning) {
    CompletionSource<int> work;
    const Task<int> worker = Twice(work.GetTask());
    Take();
    CancellationSource giveUp;
    const Task<int> waiting = Awaiting(worker.WithCancellation(giveUp.Token()));
    // Cancels the wait and not the work: the awaiter resumes inside this call, while the worker
    // stays suspended until its input settles.
    giveUp.Cancel();
    EXPECT_EQ(Take(), "awaiter.canceled ");
    EXPECT_EQ(waiting.Result(), -1);

    work.SetResult(4);
    EXPECT_EQ(worker.Result(), 8);
    EXPECT_EQ(Take(), "twice.got ");
    EXPECT_EQ(worker.WithCancellation(giveUp.Token()).Result(), 8) << "a finished task is given as it is";
}

TEST_F(TasksTest, WaitUntilAsksOnceAStepUntilTheConditionHolds) {
    int asked = 0;
    bool open = false;
    const Task<> ready = WaitUntil([&] {
        ++asked;
        return open;
    });
    // The condition is asked once inside the call and then once a step: 1 + 3 = 4. The step after
    // it opens makes five, and a finished wait asks no more.
    EXPECT_EQ(asked, 1);
    Step(3);
    EXPECT_EQ(asked, 4);
    open = true;
    EXPECT_FALSE(ready.IsDone());
    Step();
    EXPECT_TRUE(ready.IsSucceeded());
    Step();
    EXPECT_EQ(asked, 5);

    CancellationSource source;
    const Task<> canceled = WaitUntil([] { return false; }, source.Token());
    source.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    // The count is 5 here, so the first ask passes. Setting it to 6 makes the next step's ask
    // throw, and that fails the task.
    const Task<> throwing = WaitUntil([&] {
        if (asked > 5) throw std::runtime_error("no condition");
        return false;
    });
    asked = 6;
    Step();
    EXPECT_TRUE(FailsWith(throwing, "no condition"));

    bool arrived = false;
    CancellationSource giveUp;
    // The inner task is a temporary, so the returned wait has to keep it alive for the condition
    // to be asked again.
    const Task<> kept = WaitUntil([&] { return arrived; }).WithCancellation(giveUp.Token());
    arrived = true;
    Step();
    EXPECT_TRUE(kept.IsSucceeded()) << "a wait given up on a token keeps the condition it waits for";

    int unheld = 0;
    (void)WaitUntil([&] { return ++unheld > 100; });
    Step(2);
    EXPECT_EQ(unheld, 1) << "a condition that nobody awaits is no longer asked";
}

TEST_F(TasksTest, ATaskDiesWithItsOwnerAndWhatAwaitsItIsCanceled) {
    Worker& worker = Node::Create("worker").Add<Worker>();
    CompletionSource<int> source;
    const Task<int> task = worker.Wait(source.GetTask());
    const Task<int> awaiter = Awaiting(task);
    EXPECT_EQ(Tasks::RunningCount(), 2);

    worker.node.DestroyNow();
    // The owner is already gone, so settling the input must not run code in its frame. The frame
    // is unwound in the next step, and that is when the awaiter learns of the cancellation.
    source.SetResult(1);
    EXPECT_EQ(Take(), "") << "a task whose owner is gone is not resumed";
    Step();
    EXPECT_EQ(Take(), "worker.unwound awaiter.canceled ");
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(awaiter.Result(), -1);
    EXPECT_EQ(Tasks::RunningCount(), 0);

    Worker& kept = Node::Create("kept").Add<Worker>();
    CompletionSource<int> later;
    const Task<int> done = kept.Wait(later.GetTask());
    later.SetResult(2);
    // With the owner alive, the task resumes, finishes and unwinds inside the settling call.
    EXPECT_EQ(Take(), "worker.resumed worker.unwound ");
    EXPECT_EQ(done.Result(), 3);
}

TEST_F(TasksTest, TheAppsEndUnwindsTasksWithoutResumingAnything) {
    Worker& worker = Node::Create("worker").Add<Worker>();
    CompletionSource<int> never;
    const Task<int> awaiter = Awaiting(worker.Wait(never.GetTask()));
    (void)Delay(100);
    Restart();
    // The awaiter would catch a cancellation and write to the trace, so its absence shows that it
    // was not resumed.
    EXPECT_EQ(Take(), "worker.unwound ");
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

TEST_F(TasksTest, AForgottenFailureIsLoggedAndACancellationIsNot) {
    CompletionSource<> gate;
    // Forgotten while still waiting at the gate, so the failure comes later, when no one holds the
    // task to ask for it.
    Fail(gate.GetTask(), "lost").Forget();
    CancellationSource source;
    Delay(1, source.Token()).Forget();
    source.Cancel();
    gate.SetResult();
    EXPECT_TRUE(WasLogged("lost"));
    EXPECT_FALSE(WasLogged("canceled"));
}

}  // namespace
