#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "engine/core/DateTime.h"
#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "support/Wire.h"

using namespace engine;
using namespace engine::http;
using namespace std::chrono_literals;

namespace {

constexpr const char* GameId = "vintral-test";
constexpr const char* Secret = "test-secret";

uint16_t PortOf(const backend::HttpServer& server) {
    const std::string url = server.Url();
    return static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

class HttpServerTest : public testing::Test {
protected:
    HttpServerTest()
        : folder(Folders::MakeTemporary()),
          handlers({.storeFile = folder / "backend.db", .gameId = GameId, .gameSecret = Secret, .clock = [] {
                        return DateTime::Utc(2026, 3, 10).Ticks();
                    }}) {}
    ~HttpServerTest() override { std::filesystem::remove_all(folder); }

    std::unique_ptr<backend::HttpServer> Serve(backend::HttpServer::Options options = {}) {
        auto server = std::make_unique<backend::HttpServer>(
            options, [this](const Request& request) { return handlers.Handle(request); });
        port = PortOf(*server);
        return server;
    }

    wire::Reply Probe(const std::string& user, double seconds = 5) {
        return wire::Send(port, wire::SignedPost("/probe", R"({"user_id":")" + user + R"("})", GameId, Secret),
                          seconds);
    }

    std::filesystem::path folder;
    backend::Backend handlers;
    uint16_t port = 0;
};

using wire::Halting;

/// Whether the idle connections have been closed down to `left`, within three seconds.
bool AwaitClosedDownTo(const wire::Idle& idle, size_t count, size_t left) {
    for (int wait = 0; wait < 300 && idle.CountClosed() + left < count; ++wait) std::this_thread::sleep_for(10ms);
    return idle.CountClosed() + left >= count;
}

/// How many of the floods' connections the server has closed, once it has closed all but `left` of them or three
/// seconds have passed.
size_t AwaitFloodsClosedDownTo(const std::vector<std::unique_ptr<wire::Idle>>& floods, size_t count, size_t left) {
    const auto closed = [&] {
        size_t sum = 0;
        for (const auto& flood : floods) sum += flood->CountClosed();
        return sum;
    };
    for (int wait = 0; wait < 300 && closed() + left < count; ++wait) std::this_thread::sleep_for(10ms);
    return closed();
}

void ExpectJsonError(const wire::Reply& reply) {
    const std::optional<Json> body = Json::TryParse(reply.body);
    ASSERT_TRUE(body) << reply.headers << "\n" << reply.body;
    EXPECT_TRUE((*body)["error_code"].AsInt().has_value()) << reply.body;
    EXPECT_FALSE((*body)["msg"].AsText().empty()) << reply.body;
}

}  // namespace

TEST_F(HttpServerTest, EveryMalformedRequestIsAnsweredWithA4xxAndTheServerGoesOn) {
    const auto server = Serve({.readDeadline = 300ms});
    const std::string huge(9000, 'h');
    struct Case {
        const char* name;
        std::string bytes;
        int status;
    };
    const std::vector<Case> cases{
        {"garbage", "\x01\x02\x03 garbage\r\n\r\n", 400},
        {"no version", "GET /\r\n\r\n", 400},
        {"bad version", "GET / HTTP/9.9\r\n\r\n", 400},
        {"space in the target", "GET /a b HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"bad header", "GET / HTTP/1.1\r\nHost x\r\n\r\n", 400},
        {"bad length", "POST /probe HTTP/1.1\r\nContent-Length: abc\r\n\r\n", 400},
        {"negative length", "POST /probe HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 400},
        {"doubled length", "POST /probe HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
        {"chunked with a length",
         "POST /probe HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {"bad chunk", "POST /probe HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n0\r\n\r\n", 400},
        {"huge header", "GET / HTTP/1.1\r\nX-Huge: " + huge + "\r\n\r\n", 431},
        {"huge target", "GET /" + huge + " HTTP/1.1\r\n\r\n", 431},
        {"huge body", "POST /probe HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n{}", 413},
        {"cut-off body", "POST /probe HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"user_id\":", 408},
        {"cut-off header", "POST /probe HTTP/1.1\r\nContent-Le", 408},
        {"unknown method", "DELETE /probe HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
        {"unsigned", "POST /probe HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 401},
        {"unknown path", "GET /../../etc/passwd HTTP/1.1\r\n\r\n", 404},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const wire::Reply reply = wire::Send(port, each.bytes, 3);
        EXPECT_EQ(reply.status, each.status) << reply.headers;
        ExpectJsonError(reply);
    }
    EXPECT_EQ(Probe("u1").status, 200);
}

TEST_F(HttpServerTest, TheRequestLineAndHeadersStopAtEightKilobytesWhateverTheirShape) {
    const auto server = Serve();
    // Of exactly `size` bytes up to the blank line that ends the headers, in fields of about `width` bytes.
    const auto request = [](size_t size, size_t width) {
        std::string text = "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
        for (int field = 0; text.size() + width + 40 < size; ++field) {
            text += fmt::format("X-{}: {}\r\n", field, std::string(width, 'b'));
        }
        text += "X-Last: " + std::string(size - text.size() - 12, 'c') + "\r\n\r\n";
        EXPECT_EQ(text.size(), size);
        return text;
    };
    for (const size_t width : {10, 90, 1000, 7000}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(wire::Send(port, request(backend::Limits::LargestHeader, width)).status, 200);
        for (const size_t over : {1, 500, 1000, 6000}) {
            const wire::Reply refused = wire::Send(port, request(backend::Limits::LargestHeader + over, width));
            EXPECT_EQ(refused.status, 431) << over;
        }
    }
}

TEST_F(HttpServerTest, AnswersInTurnOnOneConnectionAndAsksForTheBodyWhenTold) {
    const auto server = Serve();
    const wire::Reply both =
        wire::Send(port, "GET / HTTP/1.1\r\n\r\nGET /v3/time HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(both.status, 200);
    EXPECT_NE(both.body.find(R"({"time":1773100800000})"), std::string::npos) << both.body;

    const std::string body = R"({"user_id":"u1","note":"after a pause"})";
    std::string request = wire::SignedPost("/probe", body, GameId, Secret);
    request.insert(request.find("\r\n\r\n"), "\r\nExpect: 100-continue");
    const wire::Reply continued = wire::Send(port, request);
    EXPECT_EQ(continued.status, 100);
    EXPECT_NE(continued.body.find("after a pause"), std::string::npos) << continued.body;
}

TEST_F(HttpServerTest, AStatusOfFourDigitsTravelsInItsHeader) {
    const backend::HttpServer server(0, [](const Request&) { return Response{4004, R"({"error_code":1,"msg":"m"})"}; });
    const wire::Reply reply = wire::Send(PortOf(server), "GET / HTTP/1.1\r\n\r\n", 2);
    EXPECT_EQ(reply.status, 400);
    EXPECT_NE(reply.headers.find("X-Status: 4004"), std::string::npos) << reply.headers;
}

TEST_F(HttpServerTest, AThousandIdleConnectionsMakeWayAndTheServerKeepsAnswering) {
    const auto server = Serve({.readDeadline = 20s, .mostConnections = 64, .silentGrace = 0s});
    const wire::Idle silent(port, 500);
    const wire::Idle halfSent(port, 500, "POST /probe HTTP/1.1\r\nContent-Length: 50\r\n\r\n{");
    const auto start = std::chrono::steady_clock::now();
    for (int request = 0; request < 20; ++request) ASSERT_EQ(Probe("u1", 2).status, 200) << request;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    std::this_thread::sleep_for(100ms);
    EXPECT_GE(silent.CountClosed() + halfSent.CountClosed(), 1000u - 64u);
}

TEST_F(HttpServerTest, AFewHundredClientsAtOnceAreAllAnsweredAndNothingIsLost) {
    // All from one address, as from behind one router: its cap is raised to them.
    const auto server = Serve({.mostConnectionsPerAddress = 300});
    {
        wire::Idle atOnce(port, 300, wire::SignedPost("/probe", R"({"user_id":"burst","note":"n"})", GameId, Secret));
        const std::vector<wire::Reply> replies = atOnce.ReadAll();
        EXPECT_EQ(replies.size(), 300u);
        EXPECT_EQ(std::ranges::count_if(replies, [](const wire::Reply& reply) { return reply.status == 200; }), 300);
        EXPECT_EQ(Json::Parse(Probe("burst").body)["count"].AsInt(), 300);
    }

    constexpr int Clients = 8, Each = 40;
    std::atomic<int> answered = 0;
    std::vector<std::jthread> clients;
    for (int client = 0; client < Clients; ++client) {
        clients.emplace_back([&, client] {
            for (int request = 0; request < Each; ++request) {
                const std::string body = fmt::format(R"({{"user_id":"c{}","note":"{}"}})", client, request);
                if (wire::Send(port, wire::SignedPost("/probe", body, GameId, Secret)).status == 200) ++answered;
            }
        });
    }
    clients.clear();
    EXPECT_EQ(answered, Clients * Each);
    for (int client = 0; client < Clients; ++client) {
        const wire::Reply reply = Probe(fmt::format("c{}", client));
        EXPECT_EQ(Json::Parse(reply.body)["count"].AsInt(), Each) << reply.body;
    }
}

TEST_F(HttpServerTest, ARequestThatHasBegunOutlastsEveryConnectionThatHasSentNothing) {
    const auto server = Serve({.readDeadline = 20s, .mostConnections = 64, .silentGrace = 0s});
    Halting begun(port, "GET /v3/time HTTP/1.1\r\nHost: x\r\n");
    std::this_thread::sleep_for(100ms);
    const wire::Idle silent(port, 300);
    EXPECT_TRUE(AwaitClosedDownTo(silent, 300, 64));
    EXPECT_EQ(begun.Finish("Connection: close\r\n\r\n").status, 200);
}

TEST_F(HttpServerTest, AClientThatSpeaksLateIsAnsweredThroughAFloodOfEmptyConnections) {
    // As the server runs: an empty connection is not even handed over until it speaks or its grace has passed.
    const auto server = Serve({.mostConnections = 64});
    for (int round = 0; round < 3; ++round) {
        Halting late(port, "");
        const wire::Idle silent(port, 400);
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(late.Finish("GET / HTTP/1.1\r\nConnection: close\r\n\r\n").status, 200) << round;
    }
    EXPECT_EQ(Probe("u1").status, 200);
}

TEST_F(HttpServerTest, OneAddressMakesRoomFromItsOwnConnectionsAndNotFromAnothers) {
    // 127.0.0.2 is of the loopback too, and stands for another client's machine. A listener of IPv6 sees both mapped.
    for (const char* listening : {"127.0.0.1", "::"}) {
        SCOPED_TRACE(listening);
        const auto server =
            Serve({.address = listening, .readDeadline = 20s, .mostConnections = 64, .mostConnectionsPerAddress = 16});
        Halting other(port, "GET /v3/time HTTP/1.1\r\nHost: x\r\n", "127.0.0.2");
        std::this_thread::sleep_for(100ms);
        const wire::Idle flood(port, 200, "GET / HTTP/1.1\r\n");
        EXPECT_TRUE(AwaitClosedDownTo(flood, 200, 16));
        EXPECT_EQ(other.Finish("Connection: close\r\n\r\n").status, 200);
        EXPECT_EQ(Probe("u1").status, 200) << "the flooding address itself is still answered";
    }
}

TEST_F(HttpServerTest, OneAddressMakesRoomFromConnectionsThatHaveSentLessThanARequestLineFirst) {
    // No client's first packet holds less, however slow its link: a flood of one byte each is told from it so.
    const auto server =
        Serve({.readDeadline = 20s, .mostConnections = 64, .mostConnectionsPerAddress = 16, .silentGrace = 0s});
    Halting slow(port, "GET /v3/time HTTP/1.1\r\n");
    std::this_thread::sleep_for(100ms);
    const wire::Idle flood(port, 200, "G");
    EXPECT_TRUE(AwaitClosedDownTo(flood, 200, 15));
    EXPECT_EQ(slow.Finish("Host: x\r\nConnection: close\r\n\r\n").status, 200);
}

TEST_F(HttpServerTest, AFullServerMakesRoomFromTheAddressesThatHoldTheMostSoThatEachKeepsItsShare) {
    const auto server =
        Serve({.readDeadline = 20s, .mostConnections = 64, .mostConnectionsPerAddress = 32, .silentGrace = 0s});
    Halting slow(port, "GET /v3/time HTTP/1.1\r\n");
    std::this_thread::sleep_for(100ms);
    // Four other machines, one after another, whose requests have come as far as the slow client's.
    std::vector<std::unique_ptr<wire::Idle>> floods;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
        floods.push_back(std::make_unique<wire::Idle>(port, 60, "GET / HTTP/1.1\r\n", from));
    }
    EXPECT_GE(AwaitFloodsClosedDownTo(floods, 240, 63), 240u - 63u);
    for (size_t address = 0; address < floods.size(); ++address) {
        EXPECT_GE(60 - floods[address]->CountClosed(), 14u) << "a share of the 63 left for the four: " << address;
    }
    EXPECT_EQ(slow.Finish("Host: x\r\nConnection: close\r\n\r\n").status, 200);
}

TEST_F(HttpServerTest, TheAddressesOfOneIPv6NetworkCountAsOneClient) {
    // Four addresses of one /64, as one machine takes them, and a machine of another network.
    const std::vector<std::string> machine{"2001:db8:1:2::a", "2001:db8:1:2::b", "2001:db8:1:2::c", "2001:db8:1:2::d"};
    const char* other = "2001:db8:1:3::1";
    std::vector<std::string> addresses = machine;
    addresses.emplace_back(other);
    const bool isMade = wire::InOwnNetwork(addresses, [&] {
        const auto server = Serve({.address = "::",
                                   .readDeadline = 20s,
                                   .mostConnections = 64,
                                   .mostConnectionsPerAddress = 8,
                                   .silentGrace = 0s});
        Halting begun(port, "GET /v3/time HTTP/1.1\r\n", other, other);
        std::this_thread::sleep_for(100ms);
        std::vector<std::unique_ptr<wire::Idle>> floods;
        for (const std::string& from : machine) {
            floods.push_back(std::make_unique<wire::Idle>(port, 20, "GET / HTTP/1.1\r\n", from.c_str(), other));
        }
        EXPECT_GE(AwaitFloodsClosedDownTo(floods, 80, 8), 80u - 8u) << "the four hold one client's 8";
        EXPECT_EQ(begun.Finish("Host: x\r\nConnection: close\r\n\r\n").status, 200);
    });
    if (!isMade) GTEST_SKIP() << "this system lets the tests make no network of their own";
}

TEST(HttpServerClientTest, AnIPv6ClientIsItsNetworkAndAMappedOneItsIPv4Address) {
    struct Case {
        const char* address;
        const char* client;
    };
    const Case cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:127.0.0.2", "127.0.0.2"},
        {"2001:db8:1:2:a:b:c:d", "2001:db8:1:2::"},
        {"2001:db8:1:2::ffff", "2001:db8:1:2::"},
        {"2001:db8:1:3::1", "2001:db8:1:3::"},
        {"::1", "::"},
        {"fe80::1:2", "fe80::1:2"},
        {"no address", ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(backend::ClientOf(each.address), each.client) << each.address;
    }
}
