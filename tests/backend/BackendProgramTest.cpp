/*
 * Each test starts the backend program as a process of its own over a store in a temporary folder
 * and talks to it through sockets, with signed posts, raw requests cut short or connections left
 * idle. What it answers is checked together with what outlives the answer: its log, its exit
 * status, its use of the processor and the rows of its SQLite file. Several tests stop the
 * process, change the store or its permissions, and start another on the same path, so the process
 * must be gone before the file is touched. The helpers for damaged and unwritable stores alter
 * real files, and the flood tests depend on the order in which their connections are made.
 */
#include <fstream>
#include <limits>
#include <map>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "backend/Limits.h"
#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "engine/net/Signature.h"
#include "engine/store/Sql.h"
#include "support/BackendProcess.h"
#include "support/Program.h"
#include "support/Wire.h"

using namespace std::chrono_literals;

namespace {

// As assets/config/publisher.json has them, for the game signs with the same.
constexpr const char* GameId = "vintral-local";
// Signs the posts below. The first test also searches the program's log for it, so it must stay a
// string that no log would hold by chance.
constexpr const char* Secret = "local-development-only";

class BackendProgramTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each begins with an empty folder and
    // counts its notes from one.
    BackendProgramTest() : folder(engine::Folders::MakeTemporary()) {}
    // Runs after the test's body, whose local processes have ended by then. A file still immutable
    // would make this throw.
    ~BackendProgramTest() override { std::filesystem::remove_all(folder); }

    // The note goes into the JSON as it is, so it must hold no quote or backslash. The user is the
    // same each time, so the counts of successive writes add up, also across restarts on one
    // store.
    static wire::Reply Write(const BackendProcess& process, const std::string& note) {
        const std::string body = R"({"user_id":"p1","note":")" + note + R"("})";
        return wire::Send(process.port, wire::SignedPost("/probe", body, GameId, Secret));
    }

    // A reply without a number for its count gives -1, which no expected count equals, so a failed
    // request shows as a plain mismatch.
    static int64_t CountOf(const wire::Reply& reply) {
        return engine::Json::TryParse(reply.body).value_or(engine::Json())["count"].AsLong().value_or(-1);
    }

    /// The processor's time that the process has had, in seconds.
    static double CpuSeconds(int pid) {
        // Thirteen words are skipped to reach the fourteenth and fifteenth, the user and system
        // time. The second is the command's name, which must hold no space or the words would
        // shift.
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string field;
        for (int at = 1; at <= 13 && stat >> field; ++at) {
        }
        long user = 0, system = 0;
        stat >> user >> system;
        // The kernel counts in clock ticks: at 100 a second, 12 user and 18 system ticks make 0.3
        // seconds.
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// One bit of the first place where `text` stands in the index of the players' social ids, which the players'
    /// rows keep as they were.
    static void FlipBitInIndex(const std::filesystem::path& file, const std::string& text) {
        // Filled in the block below, whose end closes the store before the file is read and
        // rewritten as plain bytes.
        int64_t root = 0, pageSize = 0;
        {
            engine::Sql::Database store(file);
            // Brings what the write-ahead log holds into the main file. Otherwise a newer copy of
            // the index's page could stand in the log and hide the flipped bit.
            store.Query("PRAGMA wal_checkpoint(TRUNCATE)");
            store.Query("PRAGMA journal_mode = DELETE");
            root = engine::Sql::AsInt(
                store.QueryValue("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_players_2'")
                    .value());
            pageSize = engine::Sql::AsInt(store.QueryValue("PRAGMA page_size").value());
        }
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // SQLite numbers pages from one, so page 5 of 4096 bytes covers offsets 16384 to 20479.
        // The search starts at the index's root page, past any earlier page where the same text
        // stands.
        const size_t at = bytes.find(text, static_cast<size_t>((root - 1) * pageSize));
        // Fails too when nothing is found, as npos is larger than any offset. The text must lie in
        // the root page itself, so the index must stay small enough not to move its entries to
        // child pages. A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_LT(at, static_cast<size_t>(root * pageSize));
        bytes[at] ^= 0x01;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Waits for the program to end. If timeout has to kill it, the exit status is 137, which
    // cannot pass for the 1 that a refusal gives. The path stands in single quotes and must hold
    // none itself.
    static ProgramRun Serve(const std::filesystem::path& data) {
        // One that serves is stopped after a while, as the test is about one that must not.
        return RunInShell("timeout -s KILL 10 " + ProgramPath("vintral-backend") + " --port 0 --data '" +
                          data.string() + "'");
    }

    std::filesystem::path folder;
};

}  // namespace

// Three processes take turns on one store, the first ended by SIGTERM and the second by SIGKILL.
// Each writes one note, so the count tells whether the earlier ones were kept.
TEST_F(BackendProgramTest, AnswersSignedRequestsRefusesOthersAndKeepsItsRecordsThroughAStopAndAKill) {
    const std::filesystem::path data = folder / "served.db";
    std::string log;
    {
        BackendProcess process(data);
        EXPECT_TRUE(process.url.starts_with("http://127.0.0.1:")) << process.url;
        EXPECT_EQ(CountOf(Write(process, "one")), 1);

        // The length matches the body, so the request is whole and lacks only its signature.
        const wire::Reply unsigned_ =
            wire::Send(process.port, "POST /probe HTTP/1.1\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}");
        EXPECT_EQ(unsigned_.status, 401);
        // Asks only that a numeric code is there; its value does not matter here.
        EXPECT_TRUE(engine::Json::TryParse(unsigned_.body).value_or(engine::Json())["error_code"].AsInt());
        // Eighty bytes are promised and one is sent before the writing side is closed. The reading
        // side stays open, so the refusal can still arrive.
        const wire::Reply cut =
            wire::Send(process.port, "POST /probe HTTP/1.1\r\nContent-Length: 80\r\n\r\n{", 5, wire::Then::EndWriting);
        EXPECT_EQ(cut.status, 400);
        EXPECT_TRUE(engine::Json::TryParse(cut.body).value_or(engine::Json())["error_code"].AsInt());

        EXPECT_EQ(process.Stop(SIGTERM), 0);
        log = process.Log();
    }
    {
        BackendProcess process(data);
        EXPECT_EQ(CountOf(Write(process, "two")), 2);
        // 137, the shell's way of reporting a death by signal 9. Such a process gets no chance to
        // tidy up, so the note must have been stored before its reply was sent.
        EXPECT_EQ(process.Stop(SIGKILL), 128 + SIGKILL);
    }
    {
        BackendProcess process(data);
        const wire::Reply reply = Write(process, "three");
        EXPECT_EQ(CountOf(reply), 3);
        // Newest first: "one" came through the orderly stop and "two" through the kill.
        EXPECT_NE(reply.body.find(R"("notes":["three","two","one"])"), std::string::npos) << reply.body;
        log += process.Log();
    }
    // Shows that requests are logged at all, without which the three absences below would hold for
    // an empty log too.
    EXPECT_NE(log.find("/probe 200"), std::string::npos) << log;
    EXPECT_EQ(log.find(Secret), std::string::npos) << log;
    // This body must match, byte for byte, what Write sends for "one". If the two drift apart, the
    // signature looked for is one that was never sent and the check passes whatever is logged.
    EXPECT_EQ(log.find(engine::HmacSha256(Secret, R"({"user_id":"p1","note":"one"})")), std::string::npos) << log;
    EXPECT_EQ(log.find("\"note\""), std::string::npos) << log;
}

TEST_F(BackendProgramTest, OutOfDescriptorsItEndsIdleConnectionsAndAnswersWithoutSpinning) {
    // The limit of 64 descriptors is below the 70 connections opened next, so the process cannot
    // hold them all at once.
    BackendProcess process(folder / "served.db", "ulimit -n 64");
    // Each has begun a request, or the system would not even hand it over yet.
    const wire::Idle idle(process.port, 70, "G");
    // Lets the burst of connections settle, so that the second measured next shows the steady
    // state.
    std::this_thread::sleep_for(300ms);
    const double before = CpuSeconds(process.pid);
    std::this_thread::sleep_for(1s);
    // A loop that retries a failing accept without pause would use nearly the whole second.
    EXPECT_LT(CpuSeconds(process.pid) - before, 0.3);
    // The idle connections are still held here, so each write needs a descriptor to be freed for
    // it.
    for (int request = 0; request < 5; ++request) EXPECT_EQ(CountOf(Write(process, "n")), request + 1);
}

TEST_F(BackendProgramTest, AHugeIncrementStopsAtTheLargestScoreRatherThanWrapping) {
    BackendProcess process(folder / "served.db");
    const auto post = [&](const std::string& path, const engine::Json& body) {
        const wire::Reply reply = wire::Send(process.port, wire::SignedPost(path, body.Dump(), GameId, Secret));
        EXPECT_EQ(reply.status, 200) << path << " " << reply.body;
        return engine::Json::TryParse(reply.body).value_or(engine::Json());
    };
    // Added to 100 in 64 bits, this would already overflow, so the bound must be applied without
    // first forming the plain sum.
    constexpr int64_t Huge = std::numeric_limits<int64_t>::max();
    constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
    post("/proxy/api/v1/player", engine::Json::Object().Set("user_id", "o"));
    const auto score = [&](const char* operation, int64_t value) {
        return post("/proxy/api/v1/leaderboard/77/score", engine::Json::Object()
                                                              .Set("user_id", "o")
                                                              .Set("leaderboard_id", 77)
                                                              .Set("score", value)
                                                              .Set("operation", operation))["score"]
            .AsLong();
    };
    EXPECT_EQ(score("set", 100), 100);
    EXPECT_EQ(score("incr", Huge), Largest);
    EXPECT_EQ(score("incr", Huge), Largest);
    // 2147483647 less Huge is far below zero, and the score stops at 0.
    EXPECT_EQ(score("incr", -Huge), 0);

    // The value is read back by posting the player again, since the update's own reply is only
    // checked for its status. The first stat listed is the right one because the test sets no
    // other.
    const auto stat = [&](const char* op, int64_t value) {
        post("/proxy/api/v1/player/update_stat",
             engine::Json::Object().Set("user_id", "o").Set("stat_meta_id", "wins").Set("val", value).Set("op", op));
        const engine::Json player = post("/proxy/api/v1/player", engine::Json::Object().Set("user_id", "o"));
        return player["stats"].Items().empty() ? std::nullopt : player["stats"].Items()[0]["value"].AsLong();
    };
    EXPECT_EQ(stat("set", 100), 100);
    EXPECT_EQ(stat("incr", Huge), Largest);
}

// Two refusals are told apart: an index that disagrees with its table, and a sound file whose
// table has other columns.
TEST_F(BackendProgramTest, AStoreThatFailsItsCheckIsRefusedAtStartWithAClearMessageAndANonZeroExit) {
    const std::filesystem::path data = folder / "served.db";
    std::vector<std::string> socialIds;
    {
        BackendProcess process(data);
        // Twenty players give the index entries to damage and yet are few enough for its root
        // page, where FlipBitInIndex looks.
        for (int player = 0; player < 20; ++player) {
            const std::string body = fmt::format(R"({{"user_id":"u{}"}})", player);
            socialIds.push_back(engine::Json::Parse(wire::Send(process.port, wire::SignedPost("/proxy/api/v1/player",
                                                                                              body, GameId, Secret))
                                                        .body)["social_id"]
                                    .AsText());
        }
    }
    // Its own store opens again, and so does one with a table that no service makes.
    {
        // The temporary connection closes at the end of this statement, before the program opens
        // the file.
        engine::Sql::Database(data).Script("CREATE TABLE IF NOT EXISTS notes_of_an_operator (note TEXT)");
        BackendProcess process(data);
        EXPECT_EQ(CountOf(Write(process, "again")), 1);
    }
    FlipBitInIndex(data, socialIds[7]);
    const ProgramRun damaged = Serve(data);
    EXPECT_EQ(damaged.status, 1) << damaged.output;
    EXPECT_NE(damaged.output.find("The store " + data.string() + " is damaged: "), std::string::npos) << damaged.output;
    EXPECT_NE(damaged.output.find("sqlite_autoindex_players_2"), std::string::npos) << damaged.output;
    EXPECT_EQ(damaged.output.find("Listening"), std::string::npos) << damaged.output;

    const std::filesystem::path other = folder / "other.db";
    // Nothing in this file is corrupt, so a check of integrity alone would let it through; only
    // comparing the table's shape refuses it.
    engine::Sql::Database(other).Script("CREATE TABLE players (user_id TEXT PRIMARY KEY, name TEXT)");
    const ProgramRun shaped = Serve(other);
    EXPECT_EQ(shaped.status, 1) << shaped.output;
    EXPECT_NE(shaped.output.find("holds the table players in another shape"), std::string::npos) << shaped.output;
}

namespace {

/// Sets or clears the file's immutable flag, which binds root too; false when the system refuses it.
bool MakeImmutable(const std::filesystem::path& file, bool immutable) {
    // Reading is enough to change the flags, and it lets a folder be opened as well as a file.
    const int descriptor = open(file.c_str(), O_RDONLY);
    if (descriptor < 0) return false;
    int flags = 0;
    // The present flags are read first so that the others are kept when one bit changes. If the
    // reading fails, as where the file system has no such flags, nothing is set.
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    return done;
}

}  // namespace

TEST_F(BackendProgramTest, AStoreThatCannotBeWrittenIsRefusedAtStartWithAClearMessageAndANonZeroExit) {
    namespace fs = std::filesystem;
    // The file itself, or the folder that must take its log.
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder ? "its folder" : "the file");
        const fs::path kept = folder / (isFolder ? "folder" : "file");
        const fs::path data = kept / "served.db";
        fs::create_directories(kept);
        {
            // Makes the store and ends with this block, leaving one note for the last start to
            // find.
            BackendProcess process(data);
            EXPECT_EQ(CountOf(Write(process, "first")), 1);
        }
        const fs::path locked = isFolder ? kept : data;
        // Root may write whatever the bits say, but not in what is immutable.
        const bool immutable = MakeImmutable(locked, true);
        // Used where the flag is refused. The folder keeps its execute bit, so the store inside
        // can still be reached but no file can be made beside it.
        if (!immutable)
            fs::permissions(locked, isFolder ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_read);
        // Reached with write access left when root runs the test but may not set the flag, since
        // permission bits do not bind root.
        if (access(locked.c_str(), W_OK) == 0 && !immutable) GTEST_SKIP() << "no way here to make a file unwritable";

        const ProgramRun refused = Serve(data);
        // Lifted before anything is checked, as the program must write here again and the fixture
        // could not delete what is immutable.
        if (immutable) MakeImmutable(locked, false);
        EXPECT_EQ(refused.status, 1) << refused.output;
        EXPECT_NE(refused.output.find("The store " + data.string() + " cannot be written: "), std::string::npos)
            << refused.output;
        EXPECT_EQ(refused.output.find("Listening"), std::string::npos) << refused.output;

        // Writable again, it serves what it kept.
        fs::permissions(locked, isFolder ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        BackendProcess process(data);
        // Two, so the refused start neither lost the first note nor added to the store's notes.
        EXPECT_EQ(CountOf(Write(process, "again")), 2);
    }
}

TEST_F(BackendProgramTest, ARunsTotalStopsAtTheLargestAndAScoreDatedFarAheadKeepsNothing) {
    BackendProcess process(folder / "served.db");
    const auto post = [&](const std::string& path, const engine::Json& body) {
        return wire::Send(process.port, wire::SignedPost("/proxy/api/v1" + path, body.Dump(), GameId, Secret));
    };
    const auto read = [&](const std::string& path, const engine::Json& body) {
        const wire::Reply reply = post(path, body);
        EXPECT_EQ(reply.status, 200) << path << " " << reply.body;
        return engine::Json::TryParse(reply.body).value_or(engine::Json());
    };
    // The running one of the league's two tournaments, which take turns.
    const engine::Json all = read("/tournament/all", engine::Json::Object().Set("user_id", "o"));
    engine::Json run;
    for (const engine::Json& listed : all["tournaments"].Items()) {
        if (listed["id"].AsInt() <= 2 && listed["state"].AsInt() == 1) run = listed;
    }
    // The backend's own clock, so that the dates sent are near or far by the time that judges
    // them.
    const int64_t now = all["server_time"].AsLong().value_or(0);
    const auto of = [&](const char* player) {
        return engine::Json::Object()
            .Set("user_id", player)
            .Set("tournament_id", run["id"].AsInt().value_or(0))
            .Set("schedule_id", run["schedule_id"].AsInt().value_or(0));
    };
    // Each score gets a date of its own, a second after the one before, so that a batch holds no
    // repeated date.
    const auto scores = [&](int score, int64_t date, int count) {
        engine::Json list = engine::Json::Array();
        for (int i = 0; i < count; ++i) list.Add(engine::Json::Object().Set("score", score).Set("date", date + i));
        return post("/tournament/scores", of("o").Set("player_scores", list));
    };
    // Reads the file beside the running server, for no reply tells how many dates it has kept.
    const auto rows = [&] {
        engine::Sql::Database store(folder / "served.db");
        return engine::Sql::AsInt(*store.QueryValue("SELECT count(*) FROM tournament_scores_taken"));
    };
    for (const char* player : {"o", "rival"}) {
        read("/player", engine::Json::Object().Set("user_id", player));
        read("/tournament/join", of(player).Set("segment_id", 2));
    }

    const auto added = [](const wire::Reply& reply) {
        EXPECT_EQ(reply.status, 200) << reply.body;
        return engine::Json::TryParse(reply.body).value_or(engine::Json())["added_score"].AsLong().value_or(-1);
    };
    // Dates of the year 2100, of scores of 0 and of the largest, as a flood sends them: a single one is refused, and
    // in a queue they add nothing beside a score of the backend's day, which counts.
    const wire::Reply single = post("/tournament/score", of("o").Set("score", 5).Set("date", 4102444800));
    EXPECT_EQ(single.status, 400);
    EXPECT_EQ(engine::Json::TryParse(single.body).value_or(engine::Json())["error_code"].AsInt(), 2505);
    EXPECT_EQ(added(scores(0, 4102444800, 500)), 0);
    EXPECT_EQ(added(scores(100000, 4102444800, 500)), 0);
    engine::Json mixed = engine::Json::Array();
    mixed.Add(engine::Json::Object().Set("score", 7).Set("date", 4102444800));
    // Both scores are 7, so a total of 7 rather than 14 shows that just one was counted, and the
    // single row below agrees.
    mixed.Add(engine::Json::Object().Set("score", 7).Set("date", now - 1));
    EXPECT_EQ(added(post("/tournament/scores", of("o").Set("player_scores", mixed))), 7);
    EXPECT_EQ(rows(), 1) << "only the date of the score taken is kept";
    EXPECT_EQ(scores(0, now, 500).status, 200);
    EXPECT_EQ(rows(), 1) << "scores of 0 keep nothing";
    // Each batch is worth 500 × 100000 = 50 million. Forty-two make 2.1 billion, and the
    // forty-third passes 2147483647. The dates run on from batch to batch without repeating and
    // end less than six hours ahead.
    for (int batch = 0; batch < 43; ++batch) ASSERT_EQ(scores(100000, now + 500 * batch, 500).status, 200);
    const engine::Json board = read("/tournament/get_board", of("rival"))["board_players"];
    ASSERT_FALSE(board.Items().empty());
    EXPECT_EQ(board.Items()[0]["score"].AsLong(), std::numeric_limits<int32_t>::max()) << "the total never passes it";
}

namespace {

/// Sends the rest of a request on `socket` and closes it: the first line of its answer, within three seconds.
std::string Finish(int socket, std::string_view rest) {
    ::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    // Zeroed, and read into for one byte less than its size, so the text is always terminated.
    char reply[64] = {};
    pollfd ready{.fd = socket, .events = POLLIN};
    // Silence, an error or a connection closed without an answer all give an empty line, which the
    // callers' comparison then shows.
    if (poll(&ready, 1, 3000) <= 0 || recv(socket, reply, sizeof reply - 1, 0) <= 0) reply[0] = 0;
    // The socket is closed on every path, so a caller must not use it after handing it over.
    close(socket);
    const std::string text = reply;
    return text.substr(0, text.find('\r'));
}

}  // namespace

TEST_F(BackendProgramTest, FloodsFromOneAddressLeaveALateClientAndAnotherAddressAnswered) {
    BackendProcess process(folder / "served.db");
    // Empty connections beside a client whose request comes 0.3 s after its connection, as over a slow link.
    {
        // Connected before the flood, so it is older than every empty connection and has sent
        // nothing either when they arrive.
        const int late = wire::Connect(process.port);
        ASSERT_GE(late, 0);
        const wire::Idle empty(process.port, 700);
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(Finish(late, "GET /v3/time HTTP/1.1\r\nConnection: close\r\n\r\n"), "HTTP/1.1 200 OK");
    }
    // Requests begun and left by one address make room from that address's own, and never from 127.0.0.2's.
    const int other = wire::Connect(process.port, "127.0.0.2");
    ASSERT_GE(other, 0);
    const std::string first = "GET /v3/time HTTP/1.1\r\n";
    ::send(other, first.data(), first.size(), MSG_NOSIGNAL);
    // Gives the server time to take in the other address's half request before the flood begins.
    std::this_thread::sleep_for(100ms);
    const wire::Idle begun(process.port, 600, "G");
    // Waits up to three seconds until no more than the cap is still open: with a cap of 100, until
    // 500 of the 600 are closed. The sum avoids an unsigned subtraction that could wrap.
    for (int wait = 0; wait < 300 && begun.CountClosed() + backend::Limits::MostConnectionsPerAddress < 600; ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GE(begun.CountClosed() + backend::Limits::MostConnectionsPerAddress, 600u);
    EXPECT_EQ(Finish(other, "Connection: close\r\n\r\n"), "HTTP/1.1 200 OK");
    EXPECT_EQ(CountOf(Write(process, "still")), 1);
}

// Here no single address exceeds its cap, so only the server's limit on all connections can make
// room.
TEST_F(BackendProgramTest, AFloodOfOneByteConnectionsFromManyAddressesLeavesAnotherAddressItsShare) {
    BackendProcess process(folder / "served.db");
    const int slow = wire::Connect(process.port);
    ASSERT_GE(slow, 0);
    const std::string first = "GET /v3/time HTTP/1.1\r\n";
    ::send(slow, first.data(), first.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(100ms);
    // Five machines, each at its own cap, hold more than the server's connections together.
    std::vector<std::unique_ptr<wire::Idle>> floods;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"}) {
        floods.push_back(
            std::make_unique<wire::Idle>(process.port, backend::Limits::MostConnectionsPerAddress, "G", from));
    }
    // One place is set aside for the slow client, so the floods together may keep at most the
    // rest.
    const size_t count = 5 * backend::Limits::MostConnectionsPerAddress, left = backend::Limits::MostConnections - 1;
    const auto closed = [&] {
        size_t sum = 0;
        for (const auto& flood : floods) sum += flood->CountClosed();
        return sum;
    };
    for (int wait = 0; wait < 300 && closed() + left < count; ++wait) std::this_thread::sleep_for(10ms);
    EXPECT_GE(closed() + left, count);
    for (const auto& flood : floods) {
        // The sum above would also hold if one address had lost everything. This asks that each
        // keeps about a fifth, give or take two: with 1000 places left, at least 198.
        EXPECT_GE(backend::Limits::MostConnectionsPerAddress - flood->CountClosed(), left / 5 - 2);
    }
    EXPECT_EQ(Finish(slow, "Connection: close\r\n\r\n"), "HTTP/1.1 200 OK");
    EXPECT_EQ(CountOf(Write(process, "still")), 1);
}

TEST_F(BackendProgramTest, AJoinOfARunNotBegunIsRefusedAsNotBegunAndOfARunningOneIsTaken) {
    BackendProcess process(folder / "served.db");
    const auto post = [&](const std::string& path, const engine::Json& body) {
        return wire::Send(process.port, wire::SignedPost("/proxy/api/v1" + path, body.Dump(), GameId, Secret));
    };
    post("/player", engine::Json::Object().Set("user_id", "o"));
    // The league's two tournaments take turns: one runs while the other waits for its turn.
    const engine::Json all =
        engine::Json::TryParse(post("/tournament/all", engine::Json::Object().Set("user_id", "o")).body)
            .value_or(engine::Json());
    // Keyed by state, 0 for waiting and 1 for running. Two runs in the same state would overwrite
    // each other, which the check below catches.
    std::map<int, engine::Json> byState;
    for (const engine::Json& listed : all["tournaments"].Items()) {
        if (listed["id"].AsInt() <= 2) byState[listed["state"].AsInt().value_or(-1)] = listed;
    }
    // Must stop the test, since looking up an absent state in the map would quietly insert an
    // empty run and join that.
    ASSERT_EQ(byState.count(0) + byState.count(1), 2u) << all.Dump();
    const auto join = [&](const engine::Json& run) {
        return post("/tournament/join", engine::Json::Object()
                                            .Set("user_id", "o")
                                            .Set("tournament_id", run["id"].AsInt().value_or(0))
                                            .Set("schedule_id", run["schedule_id"].AsInt().value_or(0))
                                            .Set("segment_id", 1));
    };
    const wire::Reply waiting = join(byState[0]);
    EXPECT_EQ(waiting.status, 400);
    // The refusal is told in three places: HTTP status 400, 4001 in this header, and 2506 in the
    // body.
    EXPECT_NE(waiting.headers.find("X-Status: 4001"), std::string::npos) << waiting.headers;
    const engine::Json error = engine::Json::TryParse(waiting.body).value_or(engine::Json());
    EXPECT_EQ(error["error_code"].AsInt(), 2506) << waiting.body;
    EXPECT_EQ(error["msg"].AsText(), "The run has not begun");
    // The same player and segment as before, so the first refusal can only have come from the run
    // itself.
    EXPECT_EQ(join(byState[1]).status, 200);
}
