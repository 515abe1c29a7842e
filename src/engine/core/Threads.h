#pragma once

#include <functional>

/// Work away from the main thread, and the way back to it. A worker touches no node, Ref, Event or Static.
namespace engine::Threads {

/// Called on the main thread. The app waits for its workers when it ends, so long work polls IsEnding.
void RunOnWorker(std::function<void()> work);
bool IsEnding();

/// Runs `action` on the main thread in the next step. Safe on any thread.
void PostToMain(std::function<void()> action);

/// For the host: runs what was posted. With `waitForWorkers` no work straddles a step, so a run repeats exactly.
void Step(bool waitForWorkers);

}  // namespace engine::Threads
