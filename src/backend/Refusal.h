#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/HttpMessage.h"

namespace backend {

/// The `error_code` of a refusal, beside its HTTP status. A feature's own codes start at 2000.
enum class ErrorCode {
    BadRequest = 1000,
    BadJson = 1001,
    WrongType = 1002,
    MissingMember = 1003,
    TooLong = 1004,
    TooMany = 1005,
    Unsigned = 1100,
    BadSignature = 1101,
    BadToken = 1102,
    NotFound = 1200,
    WrongMethod = 1201,
    TooLarge = 1300,
    TooSlow = 1301,
    Full = 1302,
    Failed = 1500,
};

/// Thrown by a handler to answer `{"error_code": N, "msg": "..."}` under `status`, which may be one of four digits.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, int code, const std::string& message)
        : std::runtime_error(message), status(status), code(code) {}
    Refusal(int status, ErrorCode code, const std::string& message)
        : Refusal(status, static_cast<int>(code), message) {}

    int status;
    int code;
};

engine::http::Response ErrorReply(int status, int code, std::string_view message);
inline engine::http::Response ErrorReply(int status, ErrorCode code, std::string_view message) {
    return ErrorReply(status, static_cast<int>(code), message);
}

}  // namespace backend
