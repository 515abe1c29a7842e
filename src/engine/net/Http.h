#pragma once

#include "engine/core/Ref.h"
#include "engine/net/HttpMessage.h"
#include "engine/scene/Routine.h"

namespace engine::http {

/// Calls `done` exactly once, on the main thread, in a later step, unless `owner` has been destroyed by then.
void Send(Owner owner, Request request, std::function<void(const Response&)> done);

/// The same for a routine: `Response response; co_await http::Fetch(request, response);`
Routine Fetch(Request request, Response& response);

/// Until the app ends, requests below `baseUrl` go straight to `handler` and never reach the network.
void Embed(std::string baseUrl, Handler handler);

/// Until the app ends, requests below `baseUrl` keep no time-out of their own. For a test's server on this machine: a
/// headless step waits for its answer, which then takes no game time however busy the machine is, so the wall clock
/// must not cut it short either; a server that never answers freezes the step, and the host reports that.
void WaitForServer(std::string baseUrl);

/// While this is on, every request ends in a connection error. For tests.
void SimulateOutage(bool isOut);
/// Every answer comes this many seconds of real time late, as from a slow server. For tests.
void SimulateLatency(double seconds);

}  // namespace engine::http
