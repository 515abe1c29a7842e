/*
 * Runs each piece of work as its own async future, held in one list that Step polls and prunes,
 * and queues posted actions behind a mutex until Step runs them on its own thread.
 */
#include "engine/core/Threads.h"

#include <atomic>
#include <future>
#include <mutex>
#include <utility>

#include "engine/core/Fault.h"
#include "engine/core/Static.h"

namespace engine::Threads {
namespace {

std::atomic<bool> ending = false;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

struct Workers {
    ~Workers() {
        // Set first so that work polling IsEnding returns, since clearing the list blocks until
        // every std::async future is done. What they posted is then dropped unrun.
        ending = true;
        running.clear();
        TakePosted();
        ending = false;
    }

    std::vector<std::future<void>> running;
};
Static<Workers> workers;

}  // namespace

void RunOnWorker(std::function<void()> work) {
    workers->running.push_back(std::async(std::launch::async, std::move(work)));
}

bool IsEnding() {
    return ending;
}

void PostToMain(std::function<void()> action) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}

void Step(bool waitForWorkers) {
    for (std::future<void>& worker : workers->running) {
        const bool isDone = worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isDone || waitForWorkers) Guarded([&] { worker.get(); });
    }
    std::erase_if(workers->running, [](const std::future<void>& worker) { return !worker.valid(); });

    // The queue is emptied under the lock but run outside it, so an action may post again, for the
    // next step.
    for (const auto& action : TakePosted()) Guarded(action);
}

}  // namespace engine::Threads
