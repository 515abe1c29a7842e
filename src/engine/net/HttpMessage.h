#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine::http {

enum class Method { Get, Post, Put };

struct Request {
    Method method = Method::Get;
    /// As a handler sees it: the path and query alone.
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// 0 for none.
    int timeoutSeconds = 0;
};

struct Response {
    static Response ConnectionError(std::string error) { return {.error = std::move(error)}; }

    /// No answer came: no connection, or a time-out.
    bool IsConnectionError() const { return status == 0; }
    bool IsStatusError() const { return status >= 400; }
    bool Succeeded() const { return !IsConnectionError() && !IsStatusError(); }

    int status = 0;
    std::string body;
    /// Says what went wrong, for either kind of error.
    std::string error;
};

/// The backend has statuses of four digits, which HTTP cannot carry. They travel as 400 with this header.
inline constexpr const char* LongStatusHeader = "X-Status";

/// A server's side of an exchange.
using Handler = std::function<Response(const Request&)>;

}  // namespace engine::http
