/*
 * Plays the part of an advert network inside the game, answering from the script after short
 * waits. Load starts Fetch, which puts an advert or an error into the unit's entry in `_units`;
 * Show takes the advert out again and hands it to Present or Refuse. While one is on the screen,
 * Click and Close just set flags, which WaitForViewer polls every step. Revenue goes through Pay,
 * which calls its listener on a worker, while the other callbacks are raised from the routines.
 */
#include "services/mediation/sdk/LocalMediationSdk.h"

#include <atomic>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"

namespace mediation {

using namespace engine;

namespace {

constexpr float ScriptedViewingSeconds = 0.5f;
constexpr float BannerHeight = 50;
constexpr int NoFillCode = 204;

int LatencyMs(const LocalMediationSdk::Supply& supply) {
    return static_cast<int>(std::lround(supply.latencySeconds * 1000));
}

}  // namespace

// A unit's entry replaces its format's as a whole, with no merging of fields. A format the script
// leaves out gets the default Supply, which fills at 0.01 a view.
LocalMediationSdk::Supply LocalMediationSdk::SupplyOf(AdFormat format, Unit unit) {
    return script->units.contains(unit) ? script->units.at(unit) : script->formats[format];
}

void LocalMediationSdk::Initialize() {
    StartRoutine(Connect());
}

Routine LocalMediationSdk::Connect() {
    // The wait lets a listener added just after Initialize still hear the event.
    co_await NextStep();
    OnInitialized.Raise();
}

void LocalMediationSdk::ShowMediationDebugger() {
    for (const auto& [unit, state] : _units) {
        Log::Info("[Mediation] {}: {}, {}", unit, IsReady(unit) ? "ready" : "empty", ToJson(state.extraParameters));
    }
}

void LocalMediationSdk::SetExtraParameter(Unit unit, const std::string& key, std::string value) {
    _units[unit].extraParameters[key] = std::move(value);
}

void LocalMediationSdk::SetLocalExtraParameter(Unit unit, const std::string& key, std::string value) {
    _units[unit].localExtraParameters[key] = std::move(value);
}

// Loading.

void LocalMediationSdk::Load(AdFormat format, Unit unit) {
    // A second Load of a unit that is still loading does nothing, and the one under way answers
    // for both.
    if (!std::exchange(_units[unit].isLoading, true)) StartRoutine(Fetch(format, unit));
}

// Takes the unit by value, because the caller's string may be gone when the routine resumes.
Routine LocalMediationSdk::Fetch(AdFormat format, std::string unit) {
    co_await RealSeconds(SupplyOf(format, unit).latencySeconds);
    UnitState& state = _units[unit];
    // Cleared before any callback, so that a listener can call Load again from inside it.
    state.isLoading = false;
    // A banner destroyed while it was loading has lost its position, so the load ends without a
    // callback.
    if (format == AdFormat::Banner && !state.bannerPosition) co_return;

    // Read again after the wait, so a script changed in the meantime decides the answer.
    const Supply supply = SupplyOf(format, unit);
    if (const std::optional<ErrorInfo> error = LoadError(unit, supply)) {
        state.advert.reset();
        Callbacks(format).OnLoadFailed.Raise(*error);
        co_return;
    }
    const AdInfo advert{.adUnitId = unit,
                        .adFormat = EnumName(format),
                        .networkName = "Placeholder",
                        .networkPlacement = "local",
                        .placement = state.placement,
                        .creativeId = fmt::format("card-{}", ++_creativeCount),
                        .revenue = supply.revenue,
                        .revenuePrecision = "exact",
                        .latencyMs = LatencyMs(supply)};
    // Stored before OnLoaded, so that IsReady holds for its listeners. They get the local copy, as
    // one that calls Show empties this one.
    state.advert = advert;
    state.isBannerPaidFor = false;
    Callbacks(format).OnLoaded.Raise(advert);
    // Pays here for a banner that was already shown before its advert came. If a listener has just
    // called ShowBanner, the flag stops a second payment.
    PayForBannerOnce(state);
}

std::optional<ErrorInfo> LocalMediationSdk::LoadError(Unit unit, const Supply& supply) {
    const auto noFill = [&](std::string why) {
        return ErrorInfo{unit, "NoFill", "No advert was offered", NoFillCode, std::move(why), LatencyMs(supply)};
    };
    if (unit.empty()) return ErrorInfo{unit, "InvalidAdUnit", "The unit has no id"};
    if (!supply.fills) return noFill("No network bid");

    const auto& parameters = _units[unit].extraParameters;
    const auto floor = parameters.find(std::string(PriceFloorKey));
    // The floor is compared per thousand views: revenue of 0.01 makes 10, so a floor of 12 refuses
    // it and one of 10 lets it through.
    if (floor != parameters.end() && ParseDouble(floor->second) > AdInfo{.revenue = supply.revenue}.Ecpm()) {
        return noFill("No bid reached the floor of " + floor->second);
    }
    return std::nullopt;
}

bool LocalMediationSdk::IsReady(Unit unit) const {
    const auto found = _units.find(unit);
    if (found == _units.end() || !found->second.advert) return false;
    // A script that cuts the supply also takes back what has loaded.
    return SupplyOf(ParseEnum<AdFormat>(found->second.advert->adFormat).value(), unit).fills;
}

bool LocalMediationSdk::HasReady(AdFormat format) const {
    return std::ranges::any_of(_units, [&](const auto& entry) {
        // IsReady has to come first, as it proves that there is an advert to read.
        return IsReady(entry.first) && entry.second.advert->adFormat == EnumName(format);
    });
}

// Full-screen adverts.

void LocalMediationSdk::Show(AdFormat format, Unit unit) {
    // Must be asked before the next line empties the entry. The advert is used up even when Show
    // is refused, so the unit then needs a new Load.
    const bool wasReady = IsReady(unit);
    const AdInfo advert = std::exchange(_units[unit].advert, std::nullopt).value_or(AdInfo{.adUnitId = unit});
    if (!wasReady) {
        StartRoutine(Refuse(format, {unit, "NotReady", "The advert is not ready"}, advert));
    } else if (_isPresenting) {
        StartRoutine(Refuse(format, {unit, "AlreadyShowing", "Another advert is on the screen"}, advert));
    } else if (!SupplyOf(format, unit).displays) {
        StartRoutine(Refuse(format, {unit, "DisplayFailed", "The advert could not be displayed"}, advert));
    } else {
        StartRoutine(Present(format, advert));
    }
}

Routine LocalMediationSdk::Refuse(AdFormat format, ErrorInfo error, AdInfo advert) {
    co_await NextStep();
    Callbacks(format).OnDisplayFailed.Raise(error, advert);
}

Routine LocalMediationSdk::Present(AdFormat format, AdInfo advert) {
    // Reset before the first wait, so that a Click or Close during it or during Pay is kept for
    // WaitForViewer.
    _isPresenting = true;
    _isClicked = false;
    _viewing = Viewing::None;
    co_await NextStep();
    OnAdvertOpened.Raise(format);
    Callbacks(format).OnDisplayed.Raise(advert);
    co_await Pay(format, advert);
    co_await WaitForViewer(format, advert);

    // Cleared before the last callbacks, so that a listener of OnHidden can show the next advert
    // without an AlreadyShowing refusal.
    _isPresenting = false;
    OnAdvertClosed.Raise();
    if (format == AdFormat::Rewarded && _viewing == Viewing::Watched) Callbacks(format).OnReceivedReward.Raise(advert);
    Callbacks(format).OnHidden.Raise(advert);
}

Routine LocalMediationSdk::WaitForViewer(AdFormat format, AdInfo advert) {
    const double scriptedEnd = Time::Real() + ScriptedViewingSeconds;
    do {
        co_await NextStep();
        // Clicks within one step count as one. This runs before the loop's test, so a click in the
        // same step as Close is still reported, ahead of OnHidden.
        if (std::exchange(_isClicked, false)) Callbacks(format).OnClicked.Raise(advert);
        // The script acts only if the player has not closed the advert first. With None in the
        // script too, the wait goes on until Close.
        if (_viewing == Viewing::None && Time::Real() >= scriptedEnd) _viewing = script->viewing;
    } while (_viewing == Viewing::None);
}

/// Ends a step after the listener has returned, so that what it has queued for the main thread has run.
Routine LocalMediationSdk::Pay(AdFormat format, AdInfo advert) {
    // Shared, so that the worker still has a flag to set if the routine is gone before the
    // listener returns.
    const auto isPaid = std::make_shared<std::atomic<bool>>(false);
    Threads::RunOnWorker([listener = Callbacks(format).onRevenuePaid, advert, isPaid] {
        if (listener) listener(advert);
        *isPaid = true;
    });
    do {
        co_await NextStep();
    } while (!*isPaid);
    co_await NextStep();
}

// Banners.

void LocalMediationSdk::CreateBanner(Unit unit, BannerPosition position) {
    // Set before Load, since Fetch takes a missing position to mean that the banner is no longer
    // wanted.
    _units[unit].bannerPosition = position;
    Load(AdFormat::Banner, unit);
}

void LocalMediationSdk::SetBannerPlacement(Unit unit, std::string placement) {
    _units[unit].placement = std::move(placement);
}

void LocalMediationSdk::SetBannerBackgroundColor(Unit unit, Color color) {
    _units[unit].background = color;
}

void LocalMediationSdk::ShowBanner(Unit unit) {
    UnitState& state = _units[unit];
    // Does nothing for a banner that was not created. One that is still loading is marked as
    // shown, and Fetch pays for it later.
    state.isBannerShown = state.bannerPosition.has_value();
    PayForBannerOnce(state);
}

void LocalMediationSdk::PayForBannerOnce(UnitState& state) {
    // The exchange stands last, so the flag is set only when the banner is both shown and loaded.
    // Hiding and showing the same advert again does not pay twice.
    if (!state.isBannerShown || !state.advert || std::exchange(state.isBannerPaidFor, true)) return;
    StartRoutine(Pay(AdFormat::Banner, *state.advert));
}

void LocalMediationSdk::HideBanner(Unit unit) {
    _units[unit].isBannerShown = _units[unit].isBannerExpanded = false;
}

void LocalMediationSdk::DestroyBanner(Unit unit) {
    // Emptied rather than erased, because Fetch may hold a reference to the entry while a listener
    // calls this. Parameters and placement are lost as well.
    _units[unit] = {};
}

const LocalMediationSdk::UnitState* LocalMediationSdk::VisibleBanner() const {
    for (const auto& [unit, state] : _units) {
        if (state.isBannerShown && state.advert) return &state;
    }
    return nullptr;
}

void LocalMediationSdk::TapBanner() {
    if (!VisibleBanner()) return;
    UnitState& state = _units.at(VisibleBanner()->advert->adUnitId);
    state.isBannerExpanded = !state.isBannerExpanded;
    // Passes the state after the switch: the first tap reports a click and an expansion, the
    // second just a collapse.
    StartRoutine(ReportBannerTap(*state.advert, state.isBannerExpanded));
}

Routine LocalMediationSdk::ReportBannerTap(AdInfo advert, bool isExpanded) {
    co_await NextStep();
    AdCallbacks& callbacks = Callbacks(AdFormat::Banner);
    if (isExpanded) callbacks.OnClicked.Raise(advert);
    (isExpanded ? callbacks.OnExpanded : callbacks.OnCollapsed).Raise(advert);
}

float LocalMediationSdk::GetAdaptiveBannerHeight() const {
    return BannerHeight;
}

}  // namespace mediation
