#pragma once

#include "engine/net/HttpMessage.h"

namespace engine::http {

/// Carries out a request over the network. It blocks, so it runs on a worker; it gives up when the app ends.
Response PerformWithCurl(const Request& request);

}  // namespace engine::http
