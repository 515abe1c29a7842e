#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "engine/net/Signature.h"
#include "support/BackendProcess.h"
#include "support/Wire.h"

using namespace std::chrono_literals;

namespace {

// As assets/config/publisher.json has them, for the game signs with the same.
constexpr const char* GameId = "vintral-local";
constexpr const char* Secret = "local-development-only";

class BackendProgramTest : public testing::Test {
protected:
    BackendProgramTest() : folder(engine::Folders::MakeTemporary()) {}
    ~BackendProgramTest() override { std::filesystem::remove_all(folder); }

    static wire::Reply Write(const BackendProcess& process, const std::string& note) {
        const std::string body = R"({"user_id":"p1","note":")" + note + R"("})";
        return wire::Send(process.port, wire::SignedPost("/probe", body, GameId, Secret));
    }

    static int64_t CountOf(const wire::Reply& reply) {
        return engine::Json::TryParse(reply.body).value_or(engine::Json())["count"].AsLong().value_or(-1);
    }

    /// The processor's time that the process has had, in seconds.
    static double CpuSeconds(int pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string field;
        for (int at = 1; at <= 13 && stat >> field; ++at) {
        }
        long user = 0, system = 0;
        stat >> user >> system;
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(BackendProgramTest, AnswersSignedRequestsRefusesOthersAndKeepsItsRecordsThroughAStopAndAKill) {
    const std::filesystem::path data = folder / "served.db";
    std::string log;
    {
        BackendProcess process(data);
        EXPECT_TRUE(process.url.starts_with("http://127.0.0.1:")) << process.url;
        EXPECT_EQ(CountOf(Write(process, "one")), 1);

        const wire::Reply unsigned_ =
            wire::Send(process.port, "POST /probe HTTP/1.1\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}");
        EXPECT_EQ(unsigned_.status, 401);
        EXPECT_TRUE(engine::Json::TryParse(unsigned_.body).value_or(engine::Json())["error_code"].AsInt());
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
        EXPECT_EQ(process.Stop(SIGKILL), 128 + SIGKILL);
    }
    {
        BackendProcess process(data);
        const wire::Reply reply = Write(process, "three");
        EXPECT_EQ(CountOf(reply), 3);
        EXPECT_NE(reply.body.find(R"("notes":["three","two","one"])"), std::string::npos) << reply.body;
        log += process.Log();
    }
    EXPECT_NE(log.find("/probe 200"), std::string::npos) << log;
    EXPECT_EQ(log.find(Secret), std::string::npos) << log;
    EXPECT_EQ(log.find(engine::HmacSha256(Secret, R"({"user_id":"p1","note":"one"})")), std::string::npos) << log;
    EXPECT_EQ(log.find("\"note\""), std::string::npos) << log;
}

TEST_F(BackendProgramTest, OutOfDescriptorsItEndsIdleConnectionsAndAnswersWithoutSpinning) {
    BackendProcess process(folder / "served.db", "ulimit -n 64");
    const wire::Idle idle(process.port, 70);
    std::this_thread::sleep_for(300ms);
    const double before = CpuSeconds(process.pid);
    std::this_thread::sleep_for(1s);
    EXPECT_LT(CpuSeconds(process.pid) - before, 0.3);
    for (int request = 0; request < 5; ++request) EXPECT_EQ(CountOf(Write(process, "n")), request + 1);
}
