/*
 * Checks that the engine's HTTP client treats a real local server and an embedded handler alike,
 * in answers and in failures. The fixture's Ask sends a request for the application's owner, steps
 * the application so that the answer is delivered, and returns it, so that a test reads as
 * question and answer. Echo serves both transports and reports what it received, which lets one
 * loop compare them. The last test stops a routine between its request and the answer.
 */
#include <future>
#include <thread>

#include "backend/HttpServer.h"
#include "engine/core/Parse.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "support/AppTest.h"

using namespace engine;
using namespace engine::http;

namespace {

/// Answers with the status in the path, and with what it was sent.
Response Echo(const Request& request) {
    // The path "/404" gives 404. Text that is no number throws in value(), which is how a test
    // makes the handler fail and sees status 500.
    const int status = ParseInt(request.url.substr(1)).value();
    return {status,
            fmt::format("{} {} {}", static_cast<int>(request.method), request.headers.at("GameID"), request.body)};
}

class HttpTest : public AppTest {
protected:
    Response Ask(Request request) {
        std::vector<Response> answers;
        request.headers["GameID"] = "game";
        Send(AppOwner(), request, [&](const Response& response) { answers.push_back(response); });
        // The answer may not arrive inside Send; it takes the steps below to deliver it.
        EXPECT_TRUE(answers.empty());
        Step(3);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }
};

Routine FetchAndFail(std::string url) {
    const Request request{.url = url};
    Response response;
    co_await Fetch(request, response);
    // Reached if an answer resumes the routine, which its Stop must prevent.
    ADD_FAILURE();
}

}  // namespace

TEST_F(HttpTest, BothTransportsBehaveAlike) {
    const backend::HttpServer server(0, Echo);
    Embed("https://embedded.invalid", Echo);
    for (const std::string& base : {server.Url(), std::string("https://embedded.invalid")}) {
        SCOPED_TRACE(base);
        EXPECT_EQ(Ask({Method::Get, base + "/200"}).body, "0 game ");
        EXPECT_EQ(Ask({Method::Post, base + "/201", {}, "één"}).body, "1 game één");
        EXPECT_EQ(Ask({Method::Put, base + "/200", {}, "two"}).body, "2 game two");
        // 4005 has one digit more than usual and must still come through whole.
        for (const int status : {400, 404, 4005}) {
            const Response refused = Ask({Method::Get, fmt::format("{}/{}", base, status)});
            EXPECT_EQ(refused.status, status);
            EXPECT_TRUE(refused.IsStatusError() && !refused.IsConnectionError() && !refused.error.empty());
        }
        EXPECT_EQ(Ask({Method::Get, base + "/makes-the-handler-throw"}).status, 500);
    }
}

TEST_F(HttpTest, NoServerASilentServerAndAFileAddressAreConnectionErrors) {
    // The server is a temporary that ends with this statement, so just its address is left.
    const std::string closed = backend::HttpServer(0, Echo).Url();
    EXPECT_TRUE(Ask({Method::Get, closed}).IsConnectionError());
    EXPECT_TRUE(Ask({Method::Get, "file:///etc/hostname"}).IsConnectionError());

    // Declared before the server, so that it outlives the handler that waits on it. A promise
    // gives its future once, so this handler can serve a single request.
    std::promise<void> release;
    const backend::HttpServer silent(0, [&](const Request&) {
        release.get_future().wait();
        return Response{200};
    });
    EXPECT_TRUE(Ask({.url = silent.Url(), .timeoutSeconds = 1}).IsConnectionError());
    release.set_value();
}

TEST_F(HttpTest, AServerWaitedForIsNeverCutShortByItsTimeOut) {
    const auto slow = [](const Request&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return Response{200, "late"};
    };
    const backend::HttpServer waitedFor(0, slow);
    const backend::HttpServer other(0, slow);
    EXPECT_TRUE(Ask({.url = waitedFor.Url(), .timeoutSeconds = 1}).IsConnectionError());

    WaitForServer(waitedFor.Url());
    EXPECT_EQ(Ask({.url = waitedFor.Url() + "/below", .timeoutSeconds = 1}).body, "late");
    EXPECT_TRUE(Ask({.url = other.Url(), .timeoutSeconds = 1}).IsConnectionError());
}

TEST_F(HttpTest, AStoppedRoutineGetsNoAnswer) {
    struct Host : Component {};
    Embed("https://embedded.invalid", Echo);
    Node::Create("host").Add<Host>().StartRoutine(FetchAndFail("https://embedded.invalid/200")).Stop();
    Step(3);
}
