#pragma once

#include <functional>
#include <string>

namespace playtest {

struct JobResult {
    bool succeeded = false;
    /// All that the job wrote, and how it died if it did.
    std::string output;
};

/// Runs `work(0)` to `work(count - 1)`, each in a process of its own and `parallel` at a time, and gives their results
/// to `done` in that order. A job that runs jobs of its own shares the `parallel` of the outermost run with them. A job
/// whose leak checker crashed at its exit is run once more.
void RunJobs(int count, int parallel, const std::function<bool(int)>& work,
             const std::function<void(int, const JobResult&)>& done);

/// How many processors this process may run on: fewer than the machine has when it is held to some of them.
int AvailableProcessors();

}  // namespace playtest
