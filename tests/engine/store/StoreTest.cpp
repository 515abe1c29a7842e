/*
 * Puts the key-value store through restarts, killed processes, a file size limit and foreign
 * objects in place of its files. A test usually sets values, calls Step() so that they last, then
 * Restart() and reads them back. Where a test handles the files itself or opens the store in
 * another process, it drops the app first. Child processes report through pipes or exit codes,
 * because an expectation that fails in a fork does not reach the test runner.
 */
#include <csignal>
#include <cstdlib>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/StartupError.h"
#include "engine/store/Store.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

using StoreTest = AppTest;

TEST_F(StoreTest, KeepsEveryTypeAcrossARestart) {
    // The length is passed because the text holds a zero byte, at which a plain C string would
    // end. The last byte is not valid UTF-8, so the value has to survive as raw bytes.
    const std::string awkward("it's \0 \xff", 8);
    Store::SetInt("int", INT32_MIN);
    Store::SetFloat("float", 0.1f);
    Store::SetFloat("whole", 100);
    Store::SetFloat("nan", NAN);
    Store::SetString("text", awkward);
    Store::SetString("digits", "12");
    Store::SetString("empty", "");
    Store::SetInt("deleted", 1);
    Step();
    // The key was already kept by the step before, so the deletion itself has to reach the file.
    Store::Delete("deleted");
    Step();
    Restart();

    EXPECT_EQ(Store::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Store::GetFloat("float"), 0.1f);
    EXPECT_EQ(Store::GetFloat("whole"), 100);
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    EXPECT_EQ(Store::GetString("text"), awkward);
    // A stored empty string is a value, not a missing key, so the fallback stays unused.
    EXPECT_EQ(Store::GetString("empty", "fallback"), "");
    // Text is not converted, even when it consists of digits: reading it as an int gives the
    // default.
    EXPECT_EQ(Store::GetInt("digits", -1), -1);
    EXPECT_FALSE(Store::Has("deleted"));
}

TEST_F(StoreTest, KeepsAListOfIntsOnOneKey) {
    const std::vector<int> slots{1, 0, INT32_MIN, INT32_MAX, 1};
    Store::SetIntList("SlotsCount", slots);
    Store::SetIntList("none", {});
    Step();
    Restart();
    EXPECT_EQ(Store::GetIntList("SlotsCount"), slots);
    EXPECT_EQ(Store::Keys(), (std::vector<std::string>{"SlotsCount", "none"}));
    // An empty list is likewise kept as a value, while the missing key below takes the default.
    EXPECT_EQ(Store::GetIntList("none", {7}), std::vector<int>{});
    EXPECT_EQ(Store::GetIntList("missing", {7}), std::vector{7});

    Store::SetInt("number", 1);
    EXPECT_EQ(Store::GetIntList("number", {7}), std::vector{7});
    // Each text misses the list format by a little: no brackets, an empty or non-numeric item, a
    // blank, an open end, or a number too large for an int. The whole list then falls back; no
    // leading items are returned.
    for (const char* text : {"", "1,0", "[1,,0]", "[1,x]", "[1, 0]", "[1,0", "[99999999999]", "[1,]"}) {
        Store::SetString("text", text);
        EXPECT_EQ(Store::GetIntList("text", {7}), std::vector{7}) << text;
    }
}

TEST_F(StoreTest, AnIntegerBeyondAnIntReadsAsMissing) {
    Store::SetInt("kept", INT32_MIN);
    Step();
    app.reset();
    sqlite3* file = nullptr;
    sqlite3_open((dataDir / "save.db").c_str(), &file);
    // Written with SQLite directly, since SetInt takes only an int. The first two lie just outside
    // its range: INT32_MAX + 1 and INT32_MIN - 1.
    sqlite3_exec(file,
                 "REPLACE INTO saved VALUES ('past', 2147483648), ('below', -2147483649), "
                 "('highest', 9223372036854775807)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(file);
    Restart();

    EXPECT_EQ(Store::Keys(), std::vector<std::string>{"kept"});
    for (const char* key : {"past", "below", "highest"}) EXPECT_EQ(Store::GetInt(key, 7), 7) << key;
    EXPECT_TRUE(WasLogged("The saved value of past is out of range"));
    // A key that reads as missing must still be writable, and the new value has to replace the row
    // in the file.
    Store::SetInt("past", 1);
    Step();
    Restart();
    EXPECT_EQ(Store::GetInt("past"), 1);
}

TEST_F(StoreTest, AKillLosesOnlyTheUnfinishedStep) {
    Store::SetInt("stepped", 1);
    Step();
    Store::SetInt("paused", 1);
    app->SetPaused(true);
    Store::DeleteAll();
    Store::SetInt("unfinished", 1);
    // Flushing alone must not make the deletion and the new key last. No step ends after them, so
    // the restart goes back to what was kept when the app paused.
    Store::Flush();
    Restart();

    // "stepped" was set first, yet "paused" leads: the keys come sorted, not in order of
    // insertion.
    EXPECT_EQ(Store::Keys(), (std::vector<std::string>{"paused", "stepped"}));
}

TEST_F(StoreTest, SetsDamagedFilesAsideWithoutOverwritingThem) {
    for (int i = 0; i < 500; ++i) Store::SetString(std::to_string(i), std::string(100, 'x'));
    Step();
    app.reset();
    std::string torn = *Paths::ReadFile(dataDir / "save.db");
    // Overwrites bytes 4096 to 12287 and keeps the length. SQLite's header at the start of the
    // file stays intact, so the file still looks like a database when opened. The 500 values above
    // make it long enough for this.
    torn.replace(4096, 8192, 8192, '\xee');
    const std::vector<std::string> damages = {torn, "This is no database, whatever its name says."};

    for (const std::string& damage : damages) {
        app.reset();
        Paths::WriteFile(dataDir / "save.db", damage);
        Restart();
        EXPECT_TRUE(Store::Keys().empty());
    }
    // The second damaged file takes the next number, so the first one is still there unchanged.
    EXPECT_TRUE(Paths::ReadFile(dataDir / "save.db.damaged-1") == damages[0]);
    EXPECT_EQ(Paths::ReadFile(dataDir / "save.db.damaged-2"), damages[1]);
}

TEST_F(StoreTest, SetsATableOfAnotherShapeAsideAsItWasFound) {
    constexpr const char* Table = "CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
    // Three entries take Table and add a trigger, a view or a second table, so what stands beside
    // `saved` counts as well. In the last one `saved` is itself a view.
    const std::vector<std::string> shapes = {
        "CREATE TABLE saved (key TEXT, value)",
        "CREATE TABLE saved (key INTEGER PRIMARY KEY, value)",
        "CREATE TABLE saved (key TEXT PRIMARY KEY, value CHECK (length(value) < 3)) WITHOUT ROWID",
        fmt::format("{}; CREATE TRIGGER refuse BEFORE INSERT ON saved BEGIN SELECT RAISE(ABORT, 'no'); END", Table),
        fmt::format("{}; CREATE VIEW everything AS SELECT * FROM saved", Table),
        fmt::format("{}; CREATE TABLE other (key)", Table),
        "CREATE TABLE base (key TEXT PRIMARY KEY, value); CREATE VIEW saved AS SELECT * FROM base",
    };
    int number = 0;
    for (const std::string& shape : shapes) {
        app.reset();
        std::filesystem::remove(dataDir / "save.db");
        std::filesystem::remove(dataDir / "save.db-wal");
        sqlite3* file = nullptr;
        sqlite3_open((dataDir / "save.db").c_str(), &file);
        ASSERT_EQ(sqlite3_exec(file, shape.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << shape;
        // The result is not checked because some shapes refuse the row: the integer key, the
        // trigger and the view over a base table.
        sqlite3_exec(file, "INSERT INTO saved VALUES ('coins', 5)", nullptr, nullptr, nullptr);
        sqlite3_close(file);
        const auto found = Paths::ReadFile(dataDir / "save.db");

        Restart();
        EXPECT_FALSE(Store::Has("coins")) << shape;
        Store::SetInt("coins", 7);
        Step();
        // The second step changes a row that exists by now, so both inserting and replacing are
        // tried on the new file.
        Store::SetInt("coins", 8);
        Step();
        Restart();
        EXPECT_EQ(Store::Keys(), std::vector<std::string>{"coins"}) << shape;
        EXPECT_EQ(Store::GetInt("coins"), 8) << shape;
        // The number grows with each shape, from damaged-1 to damaged-7, and each file must equal
        // byte for byte what was read before the restart.
        EXPECT_TRUE(Paths::ReadFile(dataDir / fmt::format("save.db.damaged-{}", ++number)) == found) << shape;
    }
}

/// In a process of its own, whose files cannot grow past `bytes` until it lifts the limit.
template <class Play>
int WithFullDisk(rlim_t bytes, Play play) {
    // The limit holds for a whole process, so it is set in a child and the test's own process
    // keeps writing freely.
    const pid_t process = fork();
    if (process == 0) {
        // By default this signal ends the process at the first write beyond the limit. When it is
        // ignored, the write fails with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit stays, which is what allows `play` to
        // raise the soft one again.
        const rlimit full{bytes, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test runner.
        _exit(play([&] { setrlimit(RLIMIT_FSIZE, &limit); }) ? 0 : 1);
    }
    int status = 0;
    waitpid(process, &status, 0);
    // -1 means that the child was ended by a signal, which keeps a crash apart from a `play` that
    // returned false.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StoreTest, AFullDiskKeepsWhatItCouldNotSaveForTheNextCommit) {
    Store::SetString("before", "saved");
    Step();
    // An SQLite connection must not be carried across a fork, so the child opens the store itself.
    app.reset();
    const int played = WithFullDisk(256 * 1024, [&](const auto& makeRoom) {
        Store::Open(dataDir);
        // 100 values of 10,000 bytes make about 1 MB, far beyond the limit of 262,144 bytes, so
        // they cannot all be saved yet.
        for (int key = 0; key < 100; ++key) Store::SetString(std::to_string(key), std::string(10'000, 'a' + key % 26));
        Store::Flush();
        Store::Commit();
        // 300,000 bytes exceed the limit by themselves. The outcome travels back as the exit code.
        const bool isMirrorRefused = !Paths::WriteFile(dataDir / "mirror.json", std::string(300'000, 'm'));
        Store::SetString("later", "also");
        Store::Flush();
        for (int step = 0; step < 10; ++step) Store::Commit();
        makeRoom();
        // Until it tries again.
        for (int step = 0; step < 200; ++step) Store::Commit();
        return isMirrorRefused;
    });
    ASSERT_EQ(played, 0);
    Restart();

    EXPECT_EQ(Store::GetString("before"), "saved");
    EXPECT_EQ(Store::GetString("later"), "also");
    for (int key = 0; key < 100; ++key) {
        ASSERT_EQ(Store::GetString(std::to_string(key)), std::string(10'000, 'a' + key % 26)) << key;
    }
    // The refused write must not leave its partly written file behind.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "mirror.json.new"));
}

TEST_F(StoreTest, SetsAsideWhatIsNoFileInPlaceOfTheSaveOrItsLog) {
    namespace fs = std::filesystem;
    const auto folder = [](const fs::path& entry) { fs::create_directory(entry); };
    const auto pipe = [](const fs::path& entry) { mkfifo(entry.c_str(), 0600); };
    const auto nowhere = [](const fs::path& entry) { fs::create_symlink("nowhere", entry); };
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"save.db", folder},     {"save.db", pipe},     {"save.db", nowhere},
        {"save.db-wal", folder}, {"save.db-wal", pipe}, {"save.db-wal", nowhere},
    };
    for (const auto& [name, make] : cases) {
        app.reset();
        for (const char* file : {"save.db", "save.db-wal"}) fs::remove(dataDir / file);
        make(dataDir / name);
        // symlink_status looks at the entry itself. Following the dangling link would report that
        // nothing is there.
        const fs::file_type type = fs::symlink_status(dataDir / name).type();
        Restart();
        Store::SetInt("coins", 5);
        Step();
        Restart();
        EXPECT_EQ(Store::GetInt("coins"), 5) << name;
        EXPECT_EQ(fs::symlink_status(dataDir / fmt::format("{}.damaged-1", name)).type(), type) << name;
        // Frees the number 1, so the next case with the same name is set aside under it again.
        fs::remove_all(dataDir / fmt::format("{}.damaged-1", name));
    }

    // A link to a file is the save.
    app.reset();
    fs::rename(dataDir / "save.db", dataDir / "elsewhere.db");
    // A relative target is resolved from the link's own folder, so this finds the file renamed
    // above.
    fs::create_symlink("elsewhere.db", dataDir / "save.db");
    Restart();
    EXPECT_EQ(Store::GetInt("coins"), 5);
}

TEST_F(StoreTest, LeavesWhatIsNoFileInPlaceOfTheRoomBesideTheSave) {
    namespace fs = std::filesystem;
    const fs::path room = dataDir / "save.db-room";
    ASSERT_EQ(fs::file_size(room), 256u << 10) << "a start with space to spare keeps it";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link to a file of the player's", [&] { fs::create_symlink("mine.txt", room); }},
        {"a folder", [&] { fs::create_directory(room); }},
        {"a pipe", [&] { mkfifo(room.c_str(), 0600); }},
    };
    for (const auto& [what, make] : cases) {
        app.reset();
        fs::remove(room);
        Paths::WriteFile(dataDir / "mine.txt", "mine");
        make();
        const fs::file_type type = fs::symlink_status(room).type();
        Restart();
        Store::SetInt("coins", 5);
        Step();
        EXPECT_TRUE(Paths::ReadFile(dataDir / "mine.txt") == "mine") << what << ": the player's file is overwritten";
        EXPECT_EQ(fs::symlink_status(room).type(), type) << what;
        // Giving up the room reports false when the entry is no plain file, and must leave that
        // entry in place.
        EXPECT_FALSE(Store::GiveUpRoom()) << what;
        EXPECT_EQ(fs::symlink_status(room).type(), type) << what;
    }
}

TEST_F(StoreTest, RefusesAFolderThatCannotBeMade) {
    // A plain file stands where a parent folder would be needed, so no folder can be made below
    // it.
    Paths::WriteFile(dataDir / "file", "");
    EXPECT_THROW(Store::Open(dataDir / "file" / "folder"), StartupError);
}

/// Another process that writes steps for ever and reports each one that it has finished.
class Writer {
public:
    static constexpr int KeysInAStep = 20;

    // Returns once the first report has arrived, so by then the child has opened the store and
    // committed a step.
    explicit Writer(const std::filesystem::path& folder) {
        int ends[2];
        if (pipe(ends) != 0 || (_process = fork()) < 0) std::abort();
        if (_process == 0) WriteForEver(folder, ends[1]);
        // While this end stayed open here, reading would never meet the end of the pipe after the
        // child's death, and Kill() would hang.
        close(ends[1]);
        _reports = ends[0];
        ReadReport();
    }

    /// The last step that it finished.
    int Kill() {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        while (ReadReport()) continue;
        close(_reports);
        return _finished;
    }

    static std::string Filling(int step) { return std::string(600, 'a' + step % 26); }

private:
    // With noexcept, an exception ends the child instead of unwinding into its copy of the test
    // runner.
    [[noreturn]] static void WriteForEver(const std::filesystem::path& folder, int reports) noexcept {
        Store::Open(folder, Store::Durability::KilledProcess);
        // Goes on from the saved step, so the numbers keep rising when a new Writer opens the same
        // folder.
        for (int step = Store::GetInt("step") + 1;; ++step) {
            Store::SetInt("step", step);
            for (int key = 0; key < KeysInAStep; ++key) Store::SetString(std::to_string(key), Filling(step));
            if (step % 7 == 0) Store::Flush();
            Store::Commit();
            if (write(reports, &step, sizeof step) < 0) std::abort();
        }
    }

    // A pipe passes so short a write in one piece, so a report is either whole or absent.
    bool ReadReport() { return read(_reports, &_finished, sizeof _finished) > 0; }

    pid_t _process = 0;
    int _reports = 0;
    int _finished = 0;
};

TEST_F(StoreTest, SurvivesSigkillAtRandomMoments) {
    RandomGenerator random(1);
    for (int round = 0; round < 30; ++round) {
        app.reset();
        Writer writer(dataDir);
        usleep(random.Range(0, 4000));
        const int finished = writer.Kill();
        Restart();

        // The kill may fall between a commit and its report.
        const int step = Store::GetInt("step");
        ASSERT_TRUE(finished > 0 && (step == finished || step == finished + 1)) << step << " after " << finished;
        for (int key = 0; key < Writer::KeysInAStep; ++key) {
            // All strings must belong to the very step that was read; a mix of two steps would
            // mean that a commit was torn.
            ASSERT_EQ(Store::GetString(std::to_string(key)), Writer::Filling(step));
        }
    }
}

TEST_F(StoreTest, ASecondCopyOnTheSameFolderSaysSo) {
    app.reset();
    // The constructor waits for a finished step, so the first copy surely holds the save before
    // the second tries.
    Writer firstCopy(dataDir);
    std::string message;
    try {
        Store::Open(dataDir);
    } catch (const StartupError& error) {
        message = error.what();
    }
    firstCopy.Kill();
    EXPECT_TRUE(message.starts_with("The game is already running")) << message;
}

TEST_F(StoreTest, OfTwoCopiesStartedAtOnceOneStarts) {
    app.reset();
    for (int round = 0; round < 20; ++round) {
        std::filesystem::remove_all(dataDir);
        // Both start when the gate closes; one that has started holds the save until the release closes.
        int gate[2];
        int release[2];
        ASSERT_TRUE(pipe(gate) == 0 && pipe(release) == 0);
        for (int copy = 0; copy < 2; ++copy) {
            if (fork() == 0) {
                // A child that kept its own copies of the writing ends would wait for ever, since
                // a read ends only when all of them are closed.
                close(gate[1]);
                close(release[1]);
                char byte = 0;
                if (read(gate[0], &byte, 1) < 0) _exit(3);
                try {
                    Store::Open(dataDir, Store::Durability::KilledProcess);
                } catch (const StartupError& error) {
                    // Exit codes: 0 for a copy that started, 1 for one told that the game is
                    // running, 2 for another startup error and 3 for a failed read.
                    _exit(std::string_view(error.what()).starts_with("The game is already running") ? 1 : 2);
                }
                if (read(release[0], &byte, 1) < 0) _exit(3);
                _exit(0);
            }
        }
        // Closing gate[1] lets both children go at once. release[1] stays open, so a copy that
        // started cannot exit yet.
        for (const int end : {gate[0], gate[1], release[0]}) close(end);
        int status = 0;
        // With one copy holding the save, the first to exit is the refused one. Only then is the
        // holder released.
        wait(&status);
        const int first = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        close(release[1]);
        wait(&status);
        const int second = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Both codes become one number, the smaller first: 0 and 1 give 1, two that started give 0
        // and two refused give 11.
        ASSERT_EQ(std::min(first, second) * 10 + std::max(first, second), 1)
            << "round " << round << ": " << first << ", " << second;
    }
}

}  // namespace
