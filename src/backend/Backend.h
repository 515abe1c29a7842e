#pragma once

#include "engine/net/HttpMessage.h"

/// The local stand-in for the publisher's servers. The same handlers run inside the game and in vintral-backend.
namespace backend {

/// The address under which the game reaches the embedded backend. The name can never resolve.
inline constexpr const char* EmbeddedUrl = "https://backend.vintral.invalid";

engine::http::Response Handle(const engine::http::Request& request);

}  // namespace backend
