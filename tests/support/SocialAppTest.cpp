/*
 * Hosts the backend inside the test process and starts the social client against it. Launch embeds
 * the server, sets the hosts, adds the publisher's core and subscribes to the client's outcome;
 * Init then starts the client and steps until an outcome is there.
 */
#include "support/SocialAppTest.h"

#include <chrono>
#include <thread>

#include "backend/Backend.h"
#include "engine/core/Calendar.h"
#include "engine/net/Http.h"
#include "engine/scene/Node.h"
#include "game/social/Social.h"
#include "services/publisher/OlvendCore.h"

using namespace engine;
using namespace vintral;

void SocialAppTest::Launch(const std::string& hosts) {
    server = std::make_shared<backend::Backend>(backend::Settings{
        .storeFile = dataDir / "backend.db", .gameId = GameId, .gameSecret = Secret, .clock = Calendar::ServerTicks});
    // The handler holds its own share of the backend, so the backend lives as long as the handler
    // does, even once `server` points to another.
    http::Embed(Url, [server = server](const http::Request& request) { return server->Handle(request); });
    SetSocialHosts(hosts);
    Node::Create("core").Add<OlvendSDK::OlvendCore>(GameId, Secret);
    Step();
    Social::Instance().OnInitializeCallback.Subscribe(AppOwner(), [this] { heard.push_back("initialized"); });
    Social::Instance().OnInitializeFailedCallback.Subscribe(
        AppOwner(), [this](const std::string& error) { heard.push_back("failed " + error); });
}

void SocialAppTest::Relaunch(const std::string& hosts) {
    Step();
    Restart();
    // Cleared before the new launch, so that outcomes of the previous run are not taken for this
    // one's.
    heard.clear();
    Launch(hosts);
}

void SocialAppTest::Settle(const std::function<bool()>& done) {
    // Three steps run whatever `done` says; after them it is asked before each step, up to 2000 in
    // all. The 1997 later steps sleep 2 ms each, so a condition that stays false takes about four
    // seconds or more, and the return does not tell it from success.
    for (int step = 0; step < 3 || (!done() && step < 2000); ++step) {
        Step();
        if (step >= 3) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SocialAppTest::Init(OlvendSDK::OlvendEnvironment environment) {
    const size_t before = heard.size();
    Social::Instance().Init(SocialConfig(environment));
    // A client that is already initialized may add nothing to `heard`, so its state is asked as
    // well.
    Settle([&] { return heard.size() > before || Social::Instance().IsInitialized(); });
}
