/*
 * Script commands that set up what the advert SDK offers and how a viewing ends, then drive and
 * wait on the game's side of it. Each one is a namespace-level Command that registers a name with
 * a handler. The `advert` handlers read their own words first, then hand a change of the shared
 * `Sdk::script` to OnEachStart; `banner` and `until advert` act on the running game instead.
 */
#include "engine/scene/Scenes.h"
#include "game/ads/AdvertCard.h"
#include "playtest/Command.h"
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/sdk/LocalMediationSdk.h"

// What the mediation offers, and what the player does with it.
namespace playtest {
namespace {

using mediation::AdFormat;
using Sdk = mediation::LocalMediationSdk;

/// Changes the supply of the format that ends the line, or of every format.
void ChangeSupply(Playtest& play, Args& args, std::function<void(Sdk::Supply&)> change) {
    std::vector<AdFormat> formats(mediation::AllFormats.begin(), mediation::AllFormats.end());
    // Choice's index picks from AllFormats, so the words must keep that order: "rewarded" is 1 and
    // leaves just the second format.
    if (!args.AtEnd()) formats = {formats.at(args.Choice({"interstitial", "rewarded", "banner"}))};
    // Captured by value, because the locals are gone by the time a later start runs this.
    play.OnEachStart([=] {
        for (const AdFormat format : formats) change(Sdk::script->formats[format]);
    });
}

const Command viewing("advert", [](Playtest& play, Args& args) {
    using enum Sdk::Viewing;
    const Sdk::Viewing answer = std::array{Watched, ClosedEarly, None}.at(args.Choice({"reward", "skip", "hold"}));
    // One viewing answer serves all formats; a format word at the end of the line narrows only the
    // supply below.
    play.OnEachStart([answer] { Sdk::script->viewing = answer; });
    ChangeSupply(play, args, [](Sdk::Supply& supply) { supply.fills = supply.displays = true; });
});

const Command noFill("advert nofill", [](Playtest& play, Args& args) {
    ChangeSupply(play, args, [](Sdk::Supply& supply) { supply.fills = false; });
});

const Command noShow("advert noshow", [](Playtest& play, Args& args) {
    ChangeSupply(play, args, [](Sdk::Supply& supply) { supply.displays = false; });
});

const Command latency("advert latency", [](Playtest& play, Args& args) {
    // Read before ChangeSupply, which takes whatever word is left as the format.
    const auto seconds = static_cast<float>(args.Number());
    ChangeSupply(play, args, [seconds](Sdk::Supply& supply) { supply.latencySeconds = seconds; });
});

const Command revenue("advert revenue", [](Playtest& play, Args& args) {
    const double dollars = args.Number();
    ChangeSupply(play, args, [dollars](Sdk::Supply& supply) { supply.revenue = dollars; });
});

const Command banner("banner", [](Playtest& play, Args& args) {
    using Manager = BrevandGames::Advertisements::BVAdvertisementManager;
    const std::array<std::function<void(Manager&)>, 4> calls{[](Manager& manager) { manager.loadBanner(false); },
                                                             &Manager::showBanner, &Manager::hideBanner,
                                                             &Manager::destroyBanner};
    // The words and the calls share one order, so "hide" is index 2 and runs hideBanner.
    calls.at(args.Choice({"load", "show", "hide", "destroy"}))(*Manager::Instance());
    play.Step();
});

const Command untilAdvert("until advert", [](Playtest& play, Args& args) {
    // Looks the SDK up again on each check, so a wait may begin before it exists. Banners do not
    // count towards ready.
    const auto isReady = [] {
        const engine::Ref<Sdk> sdk = engine::Scenes::Find<Sdk>();
        return sdk && sdk->HasReady(AdFormat::Interstitial) && sdk->HasReady(AdFormat::Rewarded);
    };
    const auto isClosed = [] { return !vintral::AdvertCard::IsShowing(); };
    const std::array<std::function<bool()>, 3> states{isReady, vintral::AdvertCard::IsShowing, isClosed};
    play.Until("the advert", states.at(args.Choice({"ready", "open", "closed"})));
});

}  // namespace
}  // namespace playtest
