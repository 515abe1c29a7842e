// The runner of scenarios and levels: each job in a process of its own, jobs that run jobs held to the processors of
// the outermost run, and a crash of the leak checker at a job's exit not taken for the job's failure.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "playtest/Jobs.h"

namespace {

namespace fs = std::filesystem;

/// How often job `index` has started, kept in files because each start is a process of its own.
int Starts(const fs::path& folder, int index) {
    int starts = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        starts += entry.path().filename().string().starts_with(fmt::format("{}-", index));
    return starts;
}

}  // namespace

TEST(JobsTest, AJobWhoseLeakCheckerCrashedRunsOnceMoreAndNoOtherFailureDoes) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("vintral-jobs-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    constexpr auto Crash = "==1==LeakSanitizer has encountered a fatal error.\n";
    // 0 crashes its leak checker once, 1 every time, 2 fails of itself and 3 holds.
    const auto work = [&](int index) {
        const int start = Starts(folder, index);
        std::ofstream(folder / fmt::format("{}-{}", index, start));
        fmt::print("job {} start {}\n", index, start);
        if ((index == 0 && start == 0) || index == 1) fmt::print(stderr, "{}", Crash);
        return index == 3 || (index == 0 && start > 0);
    };
    std::vector<playtest::JobResult> results;
    std::vector<int> order;
    playtest::RunJobs(4, 2, work, [&](int index, const playtest::JobResult& result) {
        order.push_back(index);
        results.push_back(result);
    });

    EXPECT_EQ(order, (std::vector{0, 1, 2, 3}));
    EXPECT_TRUE(results[0].succeeded);
    EXPECT_EQ(results[0].output, "job 0 start 1\n");
    EXPECT_FALSE(results[1].succeeded);
    EXPECT_EQ(results[1].output, fmt::format("job 1 start 1\n{}", Crash));
    EXPECT_FALSE(results[2].succeeded);
    EXPECT_TRUE(results[3].succeeded);
    EXPECT_EQ((std::vector{Starts(folder, 0), Starts(folder, 1), Starts(folder, 2), Starts(folder, 3)}),
              (std::vector{2, 2, 1, 1}));
    fs::remove_all(folder);
}

TEST(JobsTest, JobsThatRunJobsOfTheirOwnRunNoMoreAtOnceThanTheOutermostRunAllows) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("vintral-nested-jobs-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Each inner job marks itself running, counts the marks while it and the others run, and says how many it saw.
    const auto inner = [&](int) {
        const fs::path mark = folder / fmt::format("{}", getpid());
        std::ofstream{mark};
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        fmt::print("{}", std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
        fs::remove(mark);
        return true;
    };
    const auto outer = [&](int) {
        int most = 0;
        playtest::RunJobs(3, 3, inner, [&](int, const playtest::JobResult& result) {
            most = std::max(most, std::stoi(result.output));
        });
        fmt::print("{}", most);
        return true;
    };
    int most = 0;
    int outers = 0;
    playtest::RunJobs(3, 3, outer, [&](int, const playtest::JobResult& result) {
        EXPECT_TRUE(result.succeeded);
        most = std::max(most, std::stoi(result.output));
        ++outers;
    });

    EXPECT_EQ(outers, 3);
    EXPECT_EQ(most, 3) << "nine inner jobs, three at a time";
    fs::remove_all(folder);
}
