#pragma once

#include "engine/json/Json.h"
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/sdk/LocalMediationSdk.h"
#include "support/AppTest.h"

/// The mediation manager over the local SDK, with no game round it. The first day is not free of adverts.
class MediationTest : public AppTest {
protected:
    using AdFormat = mediation::AdFormat;
    using Sdk = mediation::LocalMediationSdk;
    using Manager = BrevandGames::Advertisements::BVAdvertisementManager;
    using Result = BrevandGames::Advertisements::BVRewardedAdResult;

    static void Configure(const std::string& key, std::string value);
    static Sdk::Supply& Supply(AdFormat format) { return Sdk::script->formats[format]; }
    static Sdk::Supply& Supply(const std::string& unit) { return Sdk::script->units[unit]; }

    void StartPublisher();
    /// Runs until the first loads are in.
    void Start(BrevandGames::Advertisements::AdInitConfig config = {});
    /// Each runs until the advert has closed and the next has loaded.
    void ShowInterstitial();
    void ShowRewarded();

    /// The parameters of the events of that type; for an advert's event, its record.
    std::vector<engine::Json> Sent(const std::string& type) const;

    engine::Ref<Manager> manager;
    engine::Ref<Sdk> sdk;
    std::vector<Result> results;

private:
    std::vector<engine::Json> _events;
};
