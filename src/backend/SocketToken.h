#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// The subject of an HS256 token signed with `secret`, issued by `issuer` and not expired at `nowSeconds` (Unix), as
/// the chat's client makes it: `iss` and `sub` texts, `exp` a number. Nothing for any other.
std::optional<std::string> CheckToken(std::string_view token, std::string_view issuer, std::string_view secret,
                                      int64_t nowSeconds);

}  // namespace backend
