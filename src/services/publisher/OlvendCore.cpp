/*
 * Keeps the player's identity, play time and current session for the whole run. Creation settles
 * the store's mirror state, reads the remote configuration, loads or creates the identity, opens a
 * session and starts the periodic save. From then on each update adds to the play time, a pause
 * closes the session and saves, and a resume opens a new one. Play time is counted in memory and
 * reaches the store only through Save.
 */
#include "services/publisher/OlvendCore.h"

#include "engine/core/Parse.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "services/publisher/Adapters.h"
#include "services/publisher/BaseData.h"
#include "services/publisher/BrevandEventUtils.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/OpenResponse.h"
#include "services/publisher/RemoteConfig.h"
#include "services/publisher/RemoteStorage.h"
#include "services/publisher/Utils.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr std::string_view UserIdKey = "olvend_user_id";
constexpr std::string_view SecondsPlayedKey = "olvend_seconds_played";
// Bounds the play time lost when the process ends without a pause: about this many seconds.
constexpr float SaveIntervalSeconds = 30;
constexpr int64_t MillisecondsPerDay = 86'400'000;

}  // namespace

OlvendCore::OlvendCore(std::string gameId, std::string gameSecret)
    : gameId(std::move(gameId)),
      gameSecret(std::move(gameSecret)),
      attributionAdapter(std::make_shared<AttributionAdapter>()),
      socialAdapter(std::make_shared<SocialAdapter>()),
      publishingAdapter(std::make_shared<PublishingAdapter>()),
      analyticsAdapter(std::make_shared<AnalyticsAdapter>()),
      consentAdapter(std::make_shared<ConsentAdapter>()) {}

OlvendCore::~OlvendCore() = default;

void OlvendCore::OnCreate() {
    // A copy that is not kept stops here, before it touches the store or starts a second save
    // loop.
    if (!Scenes::KeepFirstCopy(s_instance, *this)) return;

    // Has to precede LoadIdentity: it recognises a fresh store by its having no keys, and
    // LoadIdentity writes some.
    RemoteStorage::InspectStore();
    openResponse = std::make_unique<OpenResponse>(OpenResponse::FromRemoteConfig());
    LoadIdentity();
    BeginSession();
    BrevandEventUtils::GetInstance().ResetSessionCounters();
    StartRoutine(SaveRegularly());
}

void OlvendCore::LoadIdentity() {
    launchTime = Utils::Timestamp();
    // A missing or unreadable time counts as a first install now. It is written back at once, so
    // later runs measure from the same moment.
    firstInstallTime = ParseLong(Store::GetString(FirstInstallTimeKey)).value_or(launchTime);
    Store::SetString(FirstInstallTimeKey, std::to_string(firstInstallTime));
    userId = Store::GetString(UserIdKey, Utils::NewGuid());
    Store::SetString(UserIdKey, userId);
    _secondsPlayed = Store::GetInt(SecondsPlayedKey);
}

void OlvendCore::OnUpdate() {
    _secondsPlayed += Time::UnscaledDelta();
}

void OlvendCore::OnPause(bool paused) {
    if (paused) {
        if (_session) _session->end_time = Utils::Timestamp();
        Save();
    } else {
        BeginSession();
    }
}

void OlvendCore::BeginSession() {
    // Replaces the old session, so a reference from GetCurrentSession must not be held across a
    // pause and resume.
    _session = std::make_unique<SessionData>();
    _session->start_time = Utils::Timestamp();
    _session->FillBaseData(_session->start_time);
}

const SessionData& OlvendCore::GetCurrentSession() {
    if (!_session) {
        OlvendLog::LogError("SESSION", "Current session was null when accessed");
        BeginSession();
    }
    return *_session;
}

Routine OlvendCore::SaveRegularly() {
    while (true) {
        co_await RealSeconds(SaveIntervalSeconds);
        Save();
    }
}

void OlvendCore::Save() const {
    // The store takes whole seconds: 90.7 is saved as 90, and the next run goes on from 90.
    Store::SetInt(SecondsPlayedKey, TruncateToInt(_secondsPlayed));
    RemoteStorage::Upload();
}

bool OlvendCore::CheckAdFreePeriod() const {
    // With the default of 1 the period covers day 0 only, the first 24 hours; a configured 0 turns
    // it off.
    return DaysSinceInstall() < RemoteConfig::GetInstance().GetInt("ad_free_days", 1);
}

int OlvendCore::DaysSinceInstall() const {
    // Counts full 24-hour spans since the install, not calendar dates: 36 hours are 129,600,000
    // ms, which divides down to 1.
    return static_cast<int>((Utils::Timestamp() - firstInstallTime) / MillisecondsPerDay);
}

int64_t OlvendCore::TimeSpend() const {
    return static_cast<int64_t>(_secondsPlayed * 1000);
}

void OlvendCore::AddAdapters(std::shared_ptr<IOlvendAdapter> adapter) {
    _adapters.push_back(std::move(adapter));
    OlvendLog::Log("Adapters", fmt::format("Adapter {} added", _adapters.size()));
}

}  // namespace OlvendSDK
