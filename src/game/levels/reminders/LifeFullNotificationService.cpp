/*
 * Keeps the lives-full notification in step with the life timers. Life changes and the start or
 * end of unlimited lives lead to UpdateSchedule, which reads the remote content, works out the
 * seconds until the lives are full and reschedules if that wait has changed enough. The last
 * scheduled wait is remembered for this comparison.
 */
#include "game/levels/reminders/LifeFullNotificationService.h"

#include <climits>

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/LifeTimer.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/UnlimitedLifeTimer.h"
#include "game/levels/reminders/NotificationPermission.h"

namespace vintral {
namespace {

namespace notifications = device::LocalNotifications;

constexpr auto PREFS_NOTIF_PERMISSION_ASKED = "notif_permission_asked_once";
constexpr auto DefaultTitle = "Your Lives Are Full!";
constexpr auto DefaultBody = "You're ready to move on. Come back now!";
// After a wait of 3400 s, a new result of 3398 s keeps the schedule and 3397 s replaces it.
constexpr int etaToleranceSeconds = 2;
constexpr double cancelCooldownSeconds = 1;

struct LifeFullNotificationConfig {
    static constexpr auto RemoteKey = "life_full_notification_config";

    // Off by default, so the default record schedules nothing.
    bool enabled = false;
    std::string title = DefaultTitle;
    std::string body = DefaultBody;

    JSON_MEMBERS(enabled, title, body)
};

LifeFullNotificationConfig ResolveContentFromRemote() {
    auto config = RemoteManager::RecordOrDefault<LifeFullNotificationConfig>();
    // A remote record may carry empty texts, which would otherwise replace the defaults above.
    if (config.title.empty()) config.title = DefaultTitle;
    if (config.body.empty()) config.body = DefaultBody;
    return config;
}

}  // namespace

void LifeFullNotificationService::OnCreate() {
    notifications::Initialize({"life_full", "Life", "Life full notifications"});
}

void LifeFullNotificationService::OnStart() {
    if (requestPermissionOnStart) RequestNotificationPermissionOnce(PREFS_NOTIF_PERMISSION_ASKED);
    if (const Ref<LifeTimerController> lives = LifeTimerController::Instance()) {
        lives->OnLifeChanged.Subscribe(this, &LifeFullNotificationService::OnLifeChanged);
        lives->OnDisableUnlimited.Subscribe(this, &LifeFullNotificationService::OnUnlimitedDisabled);
        lives->OnUnlimited.Subscribe(this, &LifeFullNotificationService::HandleUnlimited);
    }
    // Runs even without a controller, so the schedule is worked out once at the start in either
    // case.
    UpdateSchedule();
}

void LifeFullNotificationService::OnLifeChanged(int count) {
    if (std::exchange(_lastLifeValue, count) != count) UpdateSchedule();
}

void LifeFullNotificationService::HandleUnlimited(const std::string& /*countdown*/) {
    // Only the first call of an unlimited spell updates the schedule; repeated countdown calls
    // pass by until OnUnlimitedDisabled clears the flag.
    if (!std::exchange(_unlimitedActive, true)) UpdateSchedule();
}

void LifeFullNotificationService::OnUnlimitedDisabled() {
    _unlimitedActive = false;
    UpdateSchedule();
}

// The try covers the whole body, so an exception from reading the config or scheduling is logged
// here and does not reach the event's caller.
void LifeFullNotificationService::UpdateSchedule() try {
    const LifeFullNotificationConfig content = ResolveContentFromRemote();
    if (!content.enabled || LifeTimerController::IsFull()) return CancelLifeFullNotification();

    const int toFull = ComputeSecondsToFull(LifeTimerController::MaxLifeCount(), PlayerData::CurrentLifeCount.Get());
    // The later moment counts: 3400 s to full lives but 7200 s of unlimited lives give 7200.
    const int eta = std::max(toFull, UnlimitedLifeTimer::GetRemainingSeconds());
    if (!ApproximatelySameAsLastFire(eta)) ScheduleLifeFullNotification(eta, content.title, content.body);
} catch (const std::exception& error) {
    Log::Warning("[LifeFullNotificationService] UpdateSchedule error: {}", error.what());
}

int LifeFullNotificationService::ComputeSecondsToFull(int max, int cur) {
    if (cur >= max) return 0;
    const double period = LifeTimer::SecondsPassedPerLife();
    double seconds = period * (static_cast<double>(max) - cur);
    // Takes off the part of the current period already passed. With 5 lives at most, 3 held, a
    // period of 1800 s and 2000 s on the timer, 3600 - 200 = 3400. Without a running timer the
    // full 3600 stand.
    if (PlayerData::IsTimerActive.Get() == 1 && PlayerData::NewLifeTimerStartTime.Get() != 0) {
        seconds -= std::fmod(TimeSpan::FromTicks(LifeTimer::TimePassedTicks()).TotalSeconds(), period);
    }
    // Rounds up, so 0.2 s becomes 1. The upper bound comes before the cast, because converting a
    // double beyond int's range is undefined.
    return static_cast<int>(std::clamp<double>(std::ceil(seconds), 1, INT_MAX));
}

bool LifeFullNotificationService::ApproximatelySameAsLastFire(int eta) const {
    return _hasScheduled && std::abs(_lastScheduledEta - eta) <= etaToleranceSeconds;
}

void LifeFullNotificationService::ScheduleLifeFullNotification(int inSeconds, std::string notifTitle,
                                                               std::string notifBody) {
    CancelLifeFullNotification();
    notifications::Schedule({notificationId, std::move(notifTitle), std::move(notifBody)}, inSeconds);
    // Set after the cancel, which resets both fields.
    _hasScheduled = true;
    _lastScheduledEta = inSeconds;
}

void LifeFullNotificationService::CancelLifeFullNotification() {
    if (Time::Real() - _lastCancelRealtime < cancelCooldownSeconds) return;
    _lastCancelRealtime = Time::Real();
    notifications::Cancel(notificationId);
    _hasScheduled = false;
    _lastScheduledEta = 0;
}

}  // namespace vintral
