// The game on a disk that is full for real: a small file system of its own, filled to its last byte while it plays.

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/host/Folders.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;

constexpr auto Told = "Your device is full, so progress can't be saved. Free some space!";

/// A win while every write fails, the space given back, then a quit: the next start holds the win. The player is told
/// once.
constexpr auto Script = R"(landing hold-back
at-level 60
start
wait 5
dismiss
until menu
disk fill
tap button playButton
until text "{0}"
wait 8
expect no-text "{0}"
solve
until button continueButton
tap button continueButton
wait 3
dismiss
until menu
expect pref CoinCount 440
expect log "Could not save, and will try again: database or disk is full."
expect no-text "{0}"
disk free
quit
start
wait 5
dismiss
until menu
expect pref LevelNumber 60
expect pref CoinCount 440
quit
)";

/// A win while every write fails, and a quit while the disk is still full: the room that the first start kept takes
/// the last write, and the start after the space came back holds the win.
constexpr auto QuitWhileFull = R"(landing hold-back
at-level 60
start
wait 5
dismiss
until menu
disk fill
tap button playButton
until text "{0}"
solve
until button continueButton
tap button continueButton
wait 3
dismiss
until menu
expect pref CoinCount 440
quit
expect log "The disk is full: the room kept beside the save is given up for its last write."
disk free
start
wait 5
dismiss
until menu
expect pref LevelNumber 60
expect pref CoinCount 440
quit
)";

class FullDiskTest : public testing::Test {
protected:
    FullDiskTest() : folder(engine::Folders::MakeTemporary()), disk(folder / "disk") {}
    ~FullDiskTest() override {
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
        fs::remove_all(folder);
    }

    /// A file system of 4 MB, which root alone may make.
    bool Mount() {
        fs::create_directories(disk);
        mounted = mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4m") == 0;
        return mounted;
    }

    /// A file system that compresses what it is given, as many desktops' own does, on an image of 160 MB, a little over
    /// the least that it takes.
    bool MountCompressing() {
        fs::create_directories(disk);
        const ProgramRun made =
            RunInShell(fmt::format("truncate -s 160M '{0}/image' && mkfs.btrfs -q '{0}/image' && "
                                   "mount -o loop,compress=zstd '{0}/image' '{1}'",
                                   folder.string(), disk.string()));
        mounted = made.status == 0;
        return mounted;
    }

    ProgramRun Play(const char* script) {
        std::ofstream(folder / "full.play") << fmt::format(fmt::runtime(script), Told);
        return RunInShell(fmt::format("{} --data-dir '{}' '{}'", ProgramPath("vintral-playtest"),
                                      (disk / "data").string(), (folder / "full.play").string()));
    }

    fs::path folder;
    fs::path disk;
    bool mounted = false;
};

}  // namespace

TEST_F(FullDiskTest, AWinOnAFullDiskIsToldOnceAndLandsAtQuitOnceTheSpaceIsBack) {
    if (geteuid() != 0 || !Mount()) GTEST_SKIP() << "no small file system can be mounted here";
    const ProgramRun run = Play(Script);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(FullDiskTest, AStartOnADiskWithNoSpaceSaysToFreeSome) {
    if (geteuid() != 0 || !Mount()) GTEST_SKIP() << "no small file system can be mounted here";
    const ProgramRun run = Play("disk fill\nstart\n");
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(database or disk is full). Free some space on its disk, or name another folder with "
                              "--data-dir."),
              std::string::npos)
        << run.output;
}

TEST_F(FullDiskTest, AWinOnADiskStillFullAtQuitLandsInTheRoomKeptForIt) {
    if (geteuid() != 0 || !Mount()) GTEST_SKIP() << "no small file system can be mounted here";
    const ProgramRun run = Play(QuitWhileFull);
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(FullDiskTest, TheRoomKeptBesideTheSaveFreesAllOfItOnAFileSystemThatCompresses) {
    if (geteuid() != 0 || !MountCompressing()) GTEST_SKIP() << "no compressing file system can be mounted here";
    const ProgramRun run = Play("start\nwait 2\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto available = [this] {
        sync();
        struct statvfs space {};
        statvfs(disk.c_str(), &space);
        return static_cast<int64_t>(space.f_bavail) * static_cast<int64_t>(space.f_frsize);
    };
    const int64_t before = available();
    ASSERT_TRUE(fs::remove(disk / "data" / "save.db-room"));
    EXPECT_GE(available() - before, 240 << 10) << "the room gives back no more than that for the last write";
}
