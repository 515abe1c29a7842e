#pragma once

#include <string>
#include <string_view>

namespace engine {

/// HMAC-SHA256 as lower-case hexadecimal.
std::string HmacSha256(std::string_view key, std::string_view message);

}  // namespace engine
