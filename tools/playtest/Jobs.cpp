#include "playtest/Jobs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

struct Running {
    int index;
    std::FILE* output;
};

/// What the leak checker prints when it crashes itself while stopping the job's threads at exit, before it has looked
/// for a single leak. It says nothing of the job, so the job is run once more; a leak that it finds is another text.
constexpr std::string_view LeakCheckerCrash = "LeakSanitizer has encountered a fatal error";

/// The processors that jobs share with the jobs that they run in turn, as a garbage visit plays its cases beside other
/// scenarios: a pipe that holds a byte for each job that may start beside those running. The outermost runner makes it
/// with `parallel - 1` bytes, and its jobs inherit it. A runner starts its first job without a byte, in the place of
/// itself as it waits, and each further one for a byte, which it writes back once it has nothing left to start; none
/// runs more than its own `parallel`. So however the jobs nest, no more games run at once than the outermost run was
/// given, and none waits so long for a processor that a step of it passes for a frozen game.
struct Slots {
    int read = -1;
    int write = -1;
};
Slots slots;

bool TakeSlot() {
    char byte = 0;
    return read(slots.read, &byte, 1) == 1;
}

void GiveSlot() {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(slots.write, &byte, 1);
}

/// The slots of the outermost runner, made for its run and closed at its end however that comes.
class SharedSlots {
public:
    explicit SharedSlots(int parallel) : _made(slots.read < 0) {
        if (!_made) return;
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot share the processors");
        slots = {ends[0], ends[1]};
        for (int i = 1; i < parallel; ++i) GiveSlot();
    }
    SharedSlots(const SharedSlots&) = delete;
    ~SharedSlots() {
        if (!_made) return;
        close(slots.read);
        close(slots.write);
        slots = {};
    }

private:
    bool _made;
};

JobResult Collect(std::FILE* output, int status) {
    JobResult result{.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0};
    std::rewind(output);
    for (int byte = std::fgetc(output); byte != EOF; byte = std::fgetc(output))
        result.output += static_cast<char>(byte);
    std::fclose(output);
    if (WIFSIGNALED(status)) result.output += fmt::format("crashed: {}\n", strsignal(WTERMSIG(status)));
    return result;
}

}  // namespace

void RunJobs(int count, int parallel, const std::function<bool(int)>& work,
             const std::function<void(int, const JobResult&)>& done) {
    std::map<pid_t, Running> running;
    std::map<int, JobResult> finished;
    std::deque<int> again;
    std::set<int> retried;
    const SharedSlots shared(parallel);
    // The bytes taken, each for a job beyond the first that is running.
    int taken = 0;
    const auto start = [&](int index) {
        std::fflush(nullptr);
        std::FILE* output = std::tmpfile();
        const pid_t child = output ? fork() : -1;
        if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a job");
        if (child == 0) {
            dup2(fileno(output), STDOUT_FILENO);
            dup2(fileno(output), STDERR_FILENO);
            std::setvbuf(stdout, nullptr, _IOLBF, 0);
            std::exit(work(index) ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        running[child] = {index, output};
    };
    for (int started = 0, reported = 0; reported < count;) {
        const auto mayStart = [&] {
            if (std::ssize(running) < 1 + taken) return true;
            if (std::ssize(running) >= parallel || !TakeSlot()) return false;
            ++taken;
            return true;
        };
        while ((!again.empty() || started < count) && mayStart()) {
            if (again.empty()) {
                start(started++);
            } else {
                start(again.front());
                again.pop_front();
            }
        }

        int status = 0;
        if (auto job = running.extract(wait(&status))) {
            const int index = job.mapped().index;
            JobResult result = Collect(job.mapped().output, status);
            if (!result.succeeded && result.output.find(LeakCheckerCrash) != std::string::npos &&
                retried.insert(index).second) {
                again.push_back(index);
            } else {
                finished[index] = std::move(result);
            }
        }
        if (again.empty() && started == count) {
            for (; taken > 0 && std::ssize(running) < 1 + taken; --taken) GiveSlot();
        }
        for (; finished.contains(reported); ++reported) done(reported, finished.extract(reported).mapped());
    }
}

int AvailableProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
    return std::max(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), 1);
}

}  // namespace playtest
