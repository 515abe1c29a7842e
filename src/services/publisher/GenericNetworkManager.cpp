/*
 * Builds signed requests to the backend, runs them as routines and sorts each outcome to one of
 * the callbacks. The constructor takes the game's id and secret from OlvendCore, SignedRequest
 * uses them, and Exchange then works from the finished request alone. Every exchange is logged
 * before its callback runs, with secrets masked and the query cut off.
 */
#include "services/publisher/GenericNetworkManager.h"

#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/net/Signature.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"

namespace OlvendSDK {

using namespace engine;

namespace {

// The words match anywhere in a name, the ids only as the whole name: "accessToken" is masked,
// "social_user_id" is not.
bool IsSecretName(std::string_view name) {
    const std::string lower = ToLower(name);
    const std::array words{"token", "secret", "signature", "password", "authorization"};
    // The ids that name the player or the device to the publisher; a social id, which others see, is no secret.
    const std::array ids{"user_id", "olvend_id", "idfa", "idfv", "adid"};
    return std::ranges::any_of(words, [&](const char* word) { return lower.find(word) != std::string::npos; }) ||
           std::ranges::any_of(ids, [&](const char* id) { return lower == id; });
}

// Plain values and empty containers come back unchanged. A member with a secret name is replaced
// whole, even if it is an object, while other members are searched at every depth.
Json WithoutSecrets(const Json& value) {
    if (value.Items().empty() && value.Members().empty()) return value;
    Json copy;
    for (const Json& item : value.Items()) copy.Add(WithoutSecrets(item));
    for (const auto& [name, member] : value.Members())
        copy.Set(name, IsSecretName(name) ? "***" : WithoutSecrets(member));
    return copy;
}

std::string BodyForLog(const std::string& body) {
    const std::optional<Json> json = Json::TryParse(body);
    // A body that is not JSON cannot be masked by name, so only its size is logged.
    return json ? WithoutSecrets(*json).Dump() : fmt::format("({} bytes)", body.size());
}

void LogExchange(const http::Request& request, const http::Response& response) {
    const std::string urlWithoutQuery = request.url.substr(0, request.url.find('?'));
    OlvendLog::Log("WEB_REQUEST", fmt::format("URL: {} BODY:{} RES CODE:{} RES BODY:{}", urlWithoutQuery,
                                              BodyForLog(request.body), response.status, BodyForLog(response.body)));
}

}  // namespace

NetworkManagerBase::NetworkManagerBase() {
    // Without a core both fields stay empty, and requests are signed with an empty secret.
    if (const Ref<OlvendCore> core = OlvendCore::Instance()) {
        _gameId = core->gameId;
        _gameSecret = core->gameSecret;
    }
}

http::Request NetworkManagerBase::SignedRequest(std::string url, std::string body, int timeout, bool isPut) const {
    const http::Method method = isPut ? http::Method::Put : body.empty() ? http::Method::Get : http::Method::Post;
    // The signature covers the exact bytes of the body and must be computed before the body is
    // moved into the request.
    std::string signature = HmacSha256(_gameSecret, body);
    return {.method = method,
            .url = std::move(url),
            // The backend expects the encoding header although the body goes as it is.
            .headers = {{"Content-Type", "application/json"},
                        {"Content-Encoding", "gzip"},
                        {"Authorization", std::move(signature)},
                        {"GameID", _gameId}},
            .body = std::move(body),
            .timeoutSeconds = timeout};
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine NetworkManagerBase::Exchange(http::Request request, OnRawResponse onSuccess, OnError onError,
                                     OnRawResponse onFailedResponse) {
    http::Response response;
    co_await http::Fetch(request, response);
    LogExchange(request, response);

    if (response.IsStatusError() && onFailedResponse) {
        onFailedResponse(response);
    } else if (!response.Succeeded()) {
        if (onError) onError(response.error);
    } else {
        // Reading the reply happens inside onSuccess, so a malformed body ends in onError here as
        // well.
        try {
            onSuccess(response);
        } catch (const std::exception& error) {
            if (onError) onError(error.what());
        }
    }
}

}  // namespace OlvendSDK
