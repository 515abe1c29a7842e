/*
 * Drives the mediation manager over the scripted local SDK and gathers the events that the
 * publisher journals. Start brings up the publisher if no core exists, then the manager; the Show
 * methods ask for an advert and wait, and Sent filters what has been gathered until then.
 */
#include "support/MediationTest.h"

#include "engine/scene/Node.h"
#include "services/publisher/Journal.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"

using namespace engine;
using namespace OlvendSDK;
using namespace BrevandGames::Advertisements;

void MediationTest::Configure(const std::string& key, std::string value) {
    RemoteConfig::GetInstance().variables[key] = std::move(value);
}

void MediationTest::StartPublisher() {
    // emplace leaves a value that is already there, so a test that configures this key beforehand
    // keeps its own.
    RemoteConfig::GetInstance().variables.emplace("ad_free_days", "0");
    Configure("pallux_ad_callback_logs_enabled", "true");
    OlvendLog::SetEnabled(true);
    // Subscribed before the core is added, so that events journalled while it starts are gathered
    // too.
    Journal::OnAppended.Subscribe(AppOwner(), [this](Journal::Kind kind, const Json& record) {
        if (kind == Journal::Kind::Events) _events.push_back(record);
    });
    Node::Create("core").Add<OlvendCore>("game", "key");
}

void MediationTest::Start(AdInitConfig config) {
    // A test may have started the publisher itself, to act before the manager exists; a second
    // core is not added then.
    if (!OlvendCore::Instance()) StartPublisher();
    Sdk::script->viewing = Sdk::Viewing::Watched;
    manager = Manager::Instance();
    sdk = manager->node.Get<Sdk>();
    manager->rewardedAdResultCallback = [this](Result result) { results.push_back(result); };
    manager->Init(config);
    Wait(2.9);
}

void MediationTest::ShowInterstitial() {
    manager->showInterstitial(BrevandInterstitialAd::InterstitialAdSource::InLevel);
    Wait(1.5);
}

void MediationTest::ShowRewarded() {
    manager->showRewardedVideo(BrevandRewardedAd::RewardedAdCategory::Booster,
                               BrevandRewardedAd::RewardedAdSource::Shop, "scissors");
    Wait(1.5);
}

std::vector<Json> MediationTest::Sent(const std::string& type) const {
    std::vector<Json> found;
    for (const Json& event : _events) {
        if (event["type"].AsText() == type) found.push_back(event["parameters"]);
        // An advert's event carries its record as JSON text, which is parsed here: for type "X",
        // an event "AdEvent_X" gives its custom_data and a plain "X" its parameters.
        if (event["type"].AsText() == "AdEvent_" + type) found.push_back(Json::Parse(event["custom_data"].AsText()));
    }
    return found;
}
