#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "engine/net/HttpMessage.h"
#include "engine/scene/Routine.h"

namespace OlvendSDK {

template <class T>
struct GenericResponse {
    int64_t responseCode = 0;
    std::string errorMessage;
    bool isNetworkError = false;
    bool isHttpError = false;
    /// Nothing for an empty body.
    std::optional<T> data;
};

/// The part of GenericNetworkManager that does not depend on the reply's type.
class NetworkManagerBase {
public:
    using OnError = std::function<void(const std::string& error)>;
    using OnRawResponse = std::function<void(const engine::http::Response&)>;

protected:
    NetworkManagerBase();

    engine::http::Request SignedRequest(std::string url, std::string body, int timeout, bool isPut) const;
    static engine::Routine Exchange(engine::http::Request request, OnRawResponse onSuccess, OnError onError,
                                    OnRawResponse onFailedResponse);

private:
    std::string _gameId;
    std::string _gameSecret;
};

/// Signed requests to the publisher's backend whose reply is a `T`.
template <class T>
class GenericNetworkManager : public NetworkManagerBase {
public:
    /// A routine to start on OlvendCore; it does not need this object. An empty body makes it a GET, unless `isPut`.
    /// An error status goes to `onFailedResponse`, or to `onError` when there is none. A connection error, a reply that
    /// is not a `T` and an exception in `onResponse` go to `onError`. Any callback may be empty.
    engine::Routine PostWithResponseSocial(std::string url, std::string bodyJsonString,
                                           std::function<void(const GenericResponse<T>&)> onResponse, OnError onError,
                                           int timeout, bool isPut = false, OnRawResponse onFailedResponse = {}) const {
        auto onSuccess = [onResponse = std::move(onResponse)](const engine::http::Response& raw) {
            if (onResponse) onResponse({.responseCode = raw.status, .data = engine::FromJson<T>(raw.body)});
        };
        return Exchange(SignedRequest(std::move(url), std::move(bodyJsonString), timeout, isPut), std::move(onSuccess),
                        std::move(onError), std::move(onFailedResponse));
    }
};

}  // namespace OlvendSDK
