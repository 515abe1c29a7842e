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
        const std::string body = R"({"user_id":"p1","note":")" + note + R"("})";
        const http::Request request{.method = http::Method::Post,
                                    .url = std::string(backend::EmbeddedUrl) + "/probe",
                                    .headers = {{"GameID", account["gameId"].AsText()},
                                                {"Authorization", HmacSha256(account["gameSecret"].AsText(), body)}},
                                    .body = body};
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
    Store::SetInt("CoinCount", 5);
    Restart();
    EXPECT_EQ(Write("two"), 2);
    Store::DeleteAll();
    Restart();
    EXPECT_FALSE(Store::Has("CoinCount"));
    EXPECT_EQ(Write("three"), 3);
}

TEST_F(EmbeddedBackendTest, AStoreOfAnotherShapeIsServedFromNeverAndTheGameGoesOn) {
    EXPECT_EQ(Write("one"), 1);
    Restart();
    const std::filesystem::path store = dataDir / backend::EmbeddedStoreName;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + suffix);
    Sql::Database(store).Script("CREATE TABLE probe_notes (user_id TEXT, note TEXT)");
    EXPECT_EQ(Write("two"), -1);
    EXPECT_EQ(Write("three"), -1);
    EXPECT_EQ(Sql::Database(store).Tables(), std::vector<std::string>{"probe_notes"});
}
