#pragma once

#include <optional>
#include <string>
#include <vector>

/// Notifications that the device shows later, even while the game is closed. The desktop shows none: the schedule is
/// kept in the data folder, and a notification counts as delivered once its time has come.
namespace device::LocalNotifications {

inline constexpr auto FileName = "notifications.json";

struct Channel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int identifier = 0;
    std::string title;
    std::string text;
};

struct Pending {
    Notification notification;
    /// Not above 0 once it has been delivered.
    double secondsLeft = 0;
};

/// The first channel named in a run is the one that is used.
void Initialize(const Channel& channel);
/// The desktop grants it at once.
void RequestPermission();

/// Replaces any with the same identifier.
void Schedule(const Notification& notification, int inSeconds);
/// Whether it is still to come or has been delivered.
void Cancel(int identifier);

/// The one that was tapped to open the app in this run.
std::optional<Notification> LastResponded();

// The device's own side.

std::vector<Pending> List();
/// Taps a delivered notification, and says whether there was one.
bool Respond(int identifier);

}  // namespace device::LocalNotifications
