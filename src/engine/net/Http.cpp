/*
 * Numbers each request, keeps its callback in a map, and gets the answer in one of three ways: a
 * simulated outage, a handler in this process, or curl on a worker. Each way posts Answer to the
 * main thread; it adds a test's delay if one is set and ends in Finish, which calls the callback.
 * The shared state has no lock, so Send and the functions that change settings belong on the main
 * thread.
 */
#include "engine/net/Http.h"

#include "engine/core/Countdown.h"
#include "engine/core/Static.h"
#include "engine/core/Threads.h"
#include "engine/net/CurlTransport.h"

namespace engine::http {
namespace {

struct Pending {
    Owner owner;
    std::function<void(const Response&)> done;
};

/// Callbacks stay here, on the main thread; a worker carries only the number.
struct Exchanges {
    std::map<uint64_t, Pending> pending;
    uint64_t lastId = 0;
    std::string embeddedUrl;
    Handler embedded;
    std::string patientUrl;
    bool isOut = false;
    double lateSeconds = 0;
};
Static<Exchanges> exchanges;

void Answer(uint64_t id, Response response);

void Finish(uint64_t id, Response response) {
    // Status 404 gives "HTTP/1.1 404". A connection error has status 0, so it keeps the text it
    // came with.
    if (response.IsStatusError()) response.error = fmt::format("HTTP/1.1 {}", response.status);
    // Taking the entry out before the call removes it even when the owner is gone, and lets the
    // callback send again.
    const auto entry = exchanges->pending.extract(id);
    if (entry && entry.mapped().owner.IsAlive()) entry.mapped().done(response);
}

/// On the main thread, after the latency that a test has set.
void Answer(uint64_t id, Response response) {
    if (exchanges->lateSeconds <= 0) return Finish(id, std::move(response));
    Countdown::Start(AppOwner(), exchanges->lateSeconds,
                     [id, response = std::move(response)] { Finish(id, response); });
}

bool IsBelow(const std::string& url, const std::string& baseUrl) {
    // The slash on both sides makes whole path parts match: below "/api" are "/api" and "/api/x",
    // but not "/apis".
    return (url + '/').starts_with(baseUrl + '/');
}

bool IsEmbedded(const std::string& url) {
    return exchanges->embedded && IsBelow(url, exchanges->embeddedUrl);
}

Response AskEmbedded(Request request) {
    request.url.erase(0, exchanges->embeddedUrl.size());
    if (request.url.empty()) request.url = "/";
    // A handler's exception becomes a 500 answer, so the sender hears of it as a status error.
    try {
        return exchanges->embedded(request);
    } catch (const std::exception& error) {
        return {.status = 500, .body = error.what()};
    }
}

}  // namespace

void Send(Owner owner, Request request, std::function<void(const Response&)> done) {
    const uint64_t id = ++exchanges->lastId;
    exchanges->pending.emplace(id, Pending{owner, std::move(done)});
    if (exchanges->isOut) {
        Threads::PostToMain([id] { Answer(id, Response::ConnectionError("Cannot connect to the host")); });
        return;
    }
    if (IsEmbedded(request.url)) {
        Threads::PostToMain([id, request = std::move(request)] { Answer(id, AskEmbedded(request)); });
        return;
    }
    if (!exchanges->patientUrl.empty() && IsBelow(request.url, exchanges->patientUrl)) request.timeoutSeconds = 0;
    Threads::RunOnWorker([id, request = std::move(request)] {
        Threads::PostToMain([id, response = PerformWithCurl(request)] { Answer(id, response); });
    });
}

Routine Fetch(Request request, Response& response) {
    // Ends with the routine, so that a stopped routine gets no answer.
    const Object waiting;
    bool isDone = false;
    // The callback writes through references into the routine's frame, so it must not run once
    // that frame is gone; `waiting` as the owner ensures this.
    Send(waiting, std::move(request), [&](const Response& answer) {
        response = answer;
        isDone = true;
    });
    while (!isDone) co_await NextStep();
}

void Embed(std::string baseUrl, Handler handler) {
    exchanges->embeddedUrl = std::move(baseUrl);
    exchanges->embedded = std::move(handler);
}

void WaitForServer(std::string baseUrl) {
    exchanges->patientUrl = std::move(baseUrl);
}

void SimulateOutage(bool isOut) {
    exchanges->isOut = isOut;
}

void SimulateLatency(double seconds) {
    exchanges->lateSeconds = seconds;
}

}  // namespace engine::http
