#include "playtest/Jobs.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <system_error>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace playtest {
namespace {

struct Running {
    int index;
    std::FILE* output;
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
    for (int started = 0, reported = 0; reported < count;) {
        for (; started < count && std::ssize(running) < std::max(parallel, 1); ++started) {
            std::fflush(nullptr);
            std::FILE* output = std::tmpfile();
            const pid_t child = output ? fork() : -1;
            if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a job");
            if (child == 0) {
                dup2(fileno(output), STDOUT_FILENO);
                dup2(fileno(output), STDERR_FILENO);
                std::setvbuf(stdout, nullptr, _IOLBF, 0);
                std::exit(work(started) ? EXIT_SUCCESS : EXIT_FAILURE);
            }
            running[child] = {started, output};
        }

        int status = 0;
        if (const auto job = running.extract(wait(&status))) {
            finished[job.mapped().index] = Collect(job.mapped().output, status);
        }
        for (; finished.contains(reported); ++reported) done(reported, finished.extract(reported).mapped());
    }
}

}  // namespace playtest
