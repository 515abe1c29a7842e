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

/// While this is on, every request ends in a connection error. For tests.
void SimulateOutage(bool isOut);
/// Every answer comes this many seconds of real time late, as from a slow server. For tests.
void SimulateLatency(double seconds);

}  // namespace engine::http
