// The runner of scenarios and levels: each job in a process of its own, and a crash of the leak checker at a job's
// exit is not taken for the job's failure.

#include <filesystem>
#include <fstream>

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
