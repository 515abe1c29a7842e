/*
 * Prepares the game's first scene in two stages. PreparePublisherScene reads the account and the
 * configuration and connects a backend at once, so that errors show at startup. The function it
 * returns runs when the scene is built, and points the server time, the social client and the
 * reports at the backend's address before it installs the publisher.
 */
#include "app/setup/PublisherScene.h"

#include "backend/Backend.h"
#include "backend/Sockets.h"
#include "engine/core/Paths.h"
#include "engine/core/StartupError.h"
#include "engine/host/App.h"
#include "engine/net/Http.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/social/ReportManager.h"
#include "game/social/SocialConst.h"
#include "services/publisher/Publisher.h"

namespace vintral {

using OlvendSDK::RemoteConfig;

namespace {

constexpr float LogoSeconds = 0.9f;

RemoteConfig::Variables ReadConfiguration(const LaunchOptions& options) {
    if (options.configuration) return *options.configuration;
    return RemoteConfig::ReadFile(RemoteConfigFile(options));
}

// A given address wins over an embedded handler. With neither, a backend is made inside the
// process. The account is not const because its operator[] adds an empty entry for a missing key.
std::string ConnectBackend(const LaunchOptions& options, RemoteConfig::Variables& account) {
    const std::string& url = options.backendUrl;
    if (url.empty() && options.embeddedBackend) {
        http::Embed(backend::EmbeddedUrl, options.embeddedBackend);
        EmbedSockets(backend::EmbeddedSocketUrl, options.embeddedSockets);
        return backend::EmbeddedUrl;
    }
    if (url.empty()) {
        // Shared, because the request handler and the socket connector both outlive this function
        // and must reach the same backend.
        const auto server = std::make_shared<backend::Backend>(backend::Settings{
            .storeFile = Paths::Data() / backend::EmbeddedStoreName,
            .gameId = account["gameId"],
            .gameSecret = account["gameSecret"],
            .setsDamageAside = true,
        });
        http::Embed(backend::EmbeddedUrl, [server](const http::Request& request) { return server->Handle(request); });
        EmbedSockets(backend::EmbeddedSocketUrl, backend::InProcess(server));
        return backend::EmbeddedUrl;
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw StartupError("--backend takes a web address, as http://127.0.0.1:8650.");
    }
    return url.substr(0, url.find_last_not_of('/') + 1);
}

}  // namespace

std::filesystem::path RemoteConfigFile(const LaunchOptions& options) {
    return options.remoteConfig.empty() ? Paths::Asset("config/remote") : options.remoteConfig;
}

std::function<void(Node& root)> PreparePublisherScene(const LaunchOptions& options) {
    // The account comes from the shipped file even when --remote-config names another
    // configuration.
    RemoteConfig::Variables account = RemoteConfig::ReadFile(Paths::Asset("config/publisher.json"));
    // App::IsHeadless is asked now, so the App must be made before Launch is called.
    const OlvendSDK::PublisherSettings settings{
        .configuration = ReadConfiguration(options),
        .gameId = account["gameId"],
        .gameSecret = account["gameSecret"],
        .logoSeconds = App::IsHeadless() ? 0 : LogoSeconds,
        // Timed features ask for the server's time only once, when they start.
        .isGameReady = [] { return ServerTimeProvider::Instance()->HasAsked(); },
    };
    // ConnectBackend runs once, as the capture is made. The function holds copies, so the options
    // may be gone when the scene is built, and building it again embeds no second backend.
    return [settings, backendUrl = ConnectBackend(options, account)](Node& root) {
        InstallServerTime(root, backendUrl);
        // Our backend stands in for every host of the social client, in both environments.
        SetSocialHosts(backendUrl);
        ReportManager::SetReportHosts(backendUrl, backendUrl);
        OlvendSDK::InstallPublisher(root, settings);
    };
}

}  // namespace vintral
