#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Task.h"
#include "engine/json/Record.h"
#include "engine/net/HttpMessage.h"
#include "engine/scene/Routine.h"
#include "game/social/SocialConst.h"
#include "services/publisher/BaseData.h"
#include "services/publisher/GenericNetworkManager.h"
#include "services/publisher/OlvendCore.h"

namespace vintral {

/// The base of every request body of the social client: the SDK's common members and the moment it was made.
struct SocialBaseData : OlvendSDK::BaseData {
    SocialBaseData();
    /// Unix milliseconds when the record was built.
    int64_t request_id = 0;
    JSON_MEMBERS_AFTER(OlvendSDK::BaseData, request_id)
};

/// The body of a refusal: `{"error_code": N, "msg": "..."}`.
struct TournamentErrorResponse {
    int64_t error_code = 0;
    std::string msg;
    JSON_MEMBERS(error_code, msg)
};

namespace SocialUtils {
/// The refusal's code and message; (0, "Error code is null") for an empty body, (-1, ...) for one that is not JSON.
TournamentErrorResponse GetTournamentErrorResponse(const engine::http::Response& raw);
}  // namespace SocialUtils

/// The social client's own failures.
class OlvendSocialException : public std::runtime_error {
public:
    explicit OlvendSocialException(const std::string& message) : std::runtime_error(message) {}
    OlvendSocialException(const std::string& message, const std::exception& inner)
        : std::runtime_error(message + ": " + inner.what()) {}
};

/// The chat's socket could not be opened.
class ConnectionException : public OlvendSocialException {
public:
    using OlvendSocialException::OlvendSocialException;
};

/// A team request that failed, with what the backend answered when it answered.
class TeamOperationException : public OlvendSocialException {
public:
    explicit TeamOperationException(const std::string& message) : OlvendSocialException(message) {}
    /// The message stays as it is; the failure that caused it is kept whole, with the backend's code and status.
    TeamOperationException(const std::string& message, std::exception_ptr inner)
        : OlvendSocialException(message), _inner(std::move(inner)) {}
    TeamOperationException(const std::string& message, int64_t errorCode, int64_t httpStatus, std::string body)
        : OlvendSocialException(message), _errorCode(errorCode), _httpStatus(httpStatus), _body(std::move(body)) {}

    int64_t ErrorCode() const { return _errorCode; }
    int64_t HttpStatus() const { return _httpStatus; }
    /// Empty when the backend sent none.
    const std::string& Body() const { return _body; }
    std::exception_ptr Inner() const { return _inner; }

private:
    int64_t _errorCode = 0;
    int64_t _httpStatus = 0;
    std::string _body;
    std::exception_ptr _inner;
};

class ChatOperationException : public OlvendSocialException {
public:
    using OlvendSocialException::OlvendSocialException;
};

/// What the classes that speak to the social backend, or keep its replies, share: the environment and the sorting
/// of replies. Holds no state.
class GenericResponseOps {
public:
    template <class T>
    using OnValue = std::function<void(std::optional<T>)>;
    using OnText = std::function<void(const std::string&)>;
    using OnRaw = std::function<void(const engine::http::Response&)>;

    OlvendSDK::OlvendEnvironment OlvendEnvironment() const;
    bool IsProductionEnvironment() const;
    /// The table of the environment in use.
    const SocialPaths& Paths() const { return SocialPathsFor(OlvendEnvironment()); }

    template <class T>
    static std::string PrepareBodyJson(const T& data) {
        return engine::ToJson(data);
    }

    /// 200 gives the record, 201 the empty value, anything else the reply's error text; no reply: "Response is null".
    template <class T>
    static void HandleResponse(const OlvendSDK::GenericResponse<T>* response, const OnValue<T>& onResponse,
                               const OnText& onError) {
        if (!response) {
            if (onError) onError("Response is null");
        } else if (response->responseCode == 200) {
            if (onResponse) onResponse(response->data);
        } else if (response->responseCode == 201) {
            if (onResponse) onResponse(std::nullopt);
        } else if (onError) {
            onError(response->errorMessage);
        }
    }

    static void HandleErrorResponse(const engine::http::Response& raw,
                                    const std::function<void(int64_t, const std::string&)>& error);

    /// Starts a request's routine on the SDK's core object. Without one, the request fails at once as a connection
    /// that could not be made.
    static void Start(engine::Routine routine, const OnText& onError);

    /// The awaitable form. `timeoutKey` is the remote key of the time-out in seconds, 30 by default.
    template <class T, class Request>
    static engine::Task<T> MakeRequestAsync(std::string url, const Request& request, std::string_view timeoutKey);
    template <class Request>
    static engine::Task<> MakeVoidRequestAsync(std::string url, const Request& request, std::string_view timeoutKey);

    /// A plain GET of the server's root: true unless it fails to connect, times out or is refused; with the error's
    /// text, or the reply's body.
    static engine::Routine HealthCheck(std::string url, int timeout,
                                       std::function<void(bool isHealthy, const std::string& detail)> onResult);
};

namespace detail {
int RemoteTimeout(std::string_view key, int fallback);
std::runtime_error RequestFailure(const engine::http::Response& raw);
}  // namespace detail

template <class T, class Request>
engine::Task<T> GenericResponseOps::MakeRequestAsync(std::string url, const Request& request,
                                                     std::string_view timeoutKey) {
    try {
        const int timeout = detail::RemoteTimeout(timeoutKey, 30);
        engine::CompletionSource<T> source;
        auto onResponse = [source](const OlvendSDK::GenericResponse<T>& reply) mutable {
            if ((reply.responseCode == 200 || reply.responseCode == 201) && reply.data) {
                source.SetResult(*reply.data);
            } else if (reply.responseCode == 200 || reply.responseCode == 201) {
                source.SetResult(T());
            } else {
                source.SetError(std::runtime_error(reply.errorMessage));
            }
        };
        auto onError = [source](const std::string& error) mutable { source.SetError(std::runtime_error(error)); };
        auto onFailed = [source](const engine::http::Response& raw) mutable {
            source.SetError(detail::RequestFailure(raw));
        };
        Start(OlvendSDK::GenericNetworkManager<T>().PostWithResponseSocial(
                  std::move(url), PrepareBodyJson(request), onResponse, onError, timeout, false, onFailed),
              onError);
        return source.GetTask();
    } catch (...) {
        return engine::Task<T>::FromError(std::current_exception());
    }
}

template <class Request>
engine::Task<> GenericResponseOps::MakeVoidRequestAsync(std::string url, const Request& request,
                                                        std::string_view timeoutKey) {
    try {
        const int timeout = detail::RemoteTimeout(timeoutKey, 30);
        engine::CompletionSource<> source;
        auto onResponse = [source](const OlvendSDK::GenericResponse<engine::Json>& reply) mutable {
            if (reply.responseCode == 200 || reply.responseCode == 201) {
                source.SetResult();
            } else {
                source.SetError(std::runtime_error(reply.errorMessage));
            }
        };
        auto onError = [source](const std::string& error) mutable { source.SetError(std::runtime_error(error)); };
        auto onFailed = [source](const engine::http::Response& raw) mutable {
            source.SetError(detail::RequestFailure(raw));
        };
        Start(OlvendSDK::GenericNetworkManager<engine::Json>().PostWithResponseSocial(
                  std::move(url), PrepareBodyJson(request), onResponse, onError, timeout, false, onFailed),
              onError);
        return source.GetTask();
    } catch (...) {
        return engine::Task<>::FromError(std::current_exception());
    }
}

}  // namespace vintral
