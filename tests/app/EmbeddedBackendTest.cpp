/*
 * Posts signed notes to the backend embedded in the game and uses the count in each answer to tell
 * whether its store lived on. A count that goes on rising means the earlier notes were kept, and a
 * count back at 1 means a new store. The tests put restarts, a cleared save and damaged store
 * files between the writes.
 */
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "app/setup/PublisherScene.h"
#include "backend/Backend.h"
#include "engine/core/Paths.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/Signature.h"
#include "engine/store/Sql.h"
#include "engine/store/Store.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

class EmbeddedBackendTest : public AppTest {
protected:
    /// A note written through the game's own backend, signed with the game's account as the game signs.
    int64_t Write(const std::string& note) {
        vintral::PreparePublisherScene({});
        const Json account = Json::Parse(Paths::ReadFile(Paths::Asset("config/publisher.json")).value());
        // The note is spliced in unescaped, so it must hold no quote or backslash. The signature
        // below covers these exact bytes, so the same string has to be sent as the body.
        const std::string body = R"({"user_id":"p1","note":")" + note + R"("})";
        const http::Request request{.method = http::Method::Post,
                                    .url = std::string(backend::EmbeddedUrl) + "/probe",
                                    .headers = {{"GameID", account["gameId"].AsText()},
                                                {"Authorization", HmacSha256(account["gameSecret"].AsText(), body)}},
                                    .body = body};
        // Stays -1 when no answer comes within the steps below or the answer has no count, so
        // neither can pass for a real count.
        int64_t count = -1;
        http::Send(AppOwner(), request, [&](const http::Response& response) {
            count = Json::Parse(response.body)["count"].AsLong().value_or(-1);
        });
        Step(3);
        return count;
    }
};

}  // namespace

TEST_F(EmbeddedBackendTest, KeepsItsRecordsBesideTheSaveThroughRestartsAndAClearedSave) {
    EXPECT_EQ(Write("one"), 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir / backend::EmbeddedStoreName));
    // A marker in the save: its absence later shows that the clearing took effect, while the notes
    // still count on to 3.
    Store::SetInt("CoinCount", 5);
    Restart();
    EXPECT_EQ(Write("two"), 2);
    Store::DeleteAll();
    Restart();
    EXPECT_FALSE(Store::Has("CoinCount"));
    EXPECT_EQ(Write("three"), 3);
}

TEST_F(EmbeddedBackendTest, ADamagedStoreIsSetAsideAsItWasFoundAndANewOneServes) {
    const std::filesystem::path store = dataDir / backend::EmbeddedStoreName;
    const auto remove = [&] {
        // The log files go too, as SQLite could otherwise apply the last case's log to the next
        // file. Removing a file that is not there is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        // Still in the log, as a killed process leaves it.
        {"a table of another shape",
         [&] {
             Sql::Database file(store);
             // Closing the last connection normally moves the log into the main file and deletes
             // it; here the table has to stay in the log.
             file.LeaveLogOnClose();
             file.Script("CREATE TABLE probe_notes (user_id TEXT, note TEXT)");
         }},
        {"torn pages",
         [&] {
             {
                 // The inner block closes the database before its file is read and rewritten as
                 // plain bytes.
                 Sql::Database file(store);
                 file.Script("CREATE TABLE kept_by_hand (note TEXT)");
                 for (int note = 0; note < 200; ++note) {
                     file.Execute("INSERT INTO kept_by_hand VALUES (?)", {std::string(100, 'x')});
                 }
             }
             std::string torn = Paths::ReadFile(store).value();
             ASSERT_GT(torn.size(), 3 * 4096u);
             // Overwrites bytes 4096 to 12287 and keeps the size. The first 4096 bytes stay, so
             // the file still opens with a database header and the damage lies further in.
             torn.replace(4096, 8192, 8192, '\xee');
             Paths::WriteFile(store, torn);
         }},
        {"no database", [&] { Paths::WriteFile(store, "This is no database, whatever its name says."); }},
    };
    int number = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Restart();
        remove();
        damage();
        // Taken before the first write, which is when the damaged files are expected to be moved.
        const std::optional<std::string> found = Paths::ReadFile(store);
        const std::optional<std::string> foundLog = Paths::ReadFile(store.string() + "-wal");
        ASSERT_TRUE(found);

        EXPECT_EQ(Write("one"), 1);
        EXPECT_EQ(Write("two"), 2);
        // The number runs on over the cases, 1 to 3, because remove() leaves the copies already
        // set aside in place.
        const std::string aside = fmt::format("{}.damaged-{}", store.string(), ++number);
        EXPECT_TRUE(WasLogged("It has been set aside as " + aside));
        EXPECT_TRUE(Paths::ReadFile(aside) == found);
        // An empty log may have been made beside one that had none.
        EXPECT_TRUE(Paths::ReadFile(aside + "-wal").value_or("") == foundLog.value_or(""));
        Restart();
        EXPECT_EQ(Write("three"), 3);
        // No further copy means that the new store was reopened after the restart and not set
        // aside in its turn.
        EXPECT_FALSE(std::filesystem::exists(fmt::format("{}.damaged-{}", store.string(), number + 1)));
    }
}
