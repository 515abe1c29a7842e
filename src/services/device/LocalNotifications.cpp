/*
 * Keeps the notification schedule in a JSON file, which is loaded whole for each operation and
 * written back after a change. Respond marks a delivered entry as tapped; the first Initialize of
 * a later run moves that entry into the answer of LastResponded and takes it off the schedule.
 * Initialize should come before Schedule, which stamps entries with the active channel's id.
 */
#include "services/device/LocalNotifications.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Static.h"
#include "engine/json/Record.h"

namespace device::LocalNotifications {
namespace {

using namespace engine;

struct Entry {
    int identifier = 0;
    std::string title;
    std::string text;
    std::string channel;
    int64_t dueUtcTicks = 0;
    bool tapped = false;

    JSON_MEMBERS(identifier, title, text, channel, dueUtcTicks, tapped)

    Notification Content() const { return {identifier, title, text}; }
    // Falls below 0 once the time has passed: an entry set for 60 seconds and read after 90 gives
    // -30.
    double SecondsLeft() const { return (DateTime(dueUtcTicks) - DateTime::UtcNow()).TotalSeconds(); }
};

struct Tray {
    std::vector<Entry> notifications;
    JSON_MEMBERS(notifications)
};

Static<std::optional<Channel>> activeChannel;
Static<std::optional<Notification>> responded;

std::vector<Entry> Load() {
    // A missing or unreadable file counts as an empty schedule.
    const std::string text = Paths::ReadFile(Paths::Data() / FileName).value_or("");
    return TryFromJson<Tray>(text).value_or(Tray()).notifications;
}

void Save(std::vector<Entry> entries) {
    if (Paths::WriteFile(Paths::Data() / FileName, ToJson(Tray{std::move(entries)}))) return;
    Log::Warning("[LocalNotifications] The schedule cannot be written.");
}

bool Drop(std::vector<Entry>& entries, int identifier) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.identifier == identifier; }) > 0;
}

}  // namespace

void Initialize(const Channel& channel) {
    if (*activeChannel) return;
    activeChannel = channel;
    for (const Entry& entry : Load()) {
        if (!entry.tapped) continue;
        // When several were tapped, the last in the file is the one kept. Each is cancelled, so
        // that no tap is reported again in the next run; the loop walks its own copy, so Cancel
        // may rewrite the file meanwhile.
        responded = entry.Content();
        Cancel(entry.identifier);
    }
}

void RequestPermission() {
    Log::Info("[LocalNotifications] Permission was granted.");
}

void Schedule(const Notification& notification, int inSeconds) {
    std::vector<Entry> entries = Load();
    // Keeps identifiers unique, which also forgets a tap on the replaced entry.
    Drop(entries, notification.identifier);
    entries.push_back({notification.identifier, notification.title, notification.text,
                       activeChannel->value_or(Channel()).id, DateTime::UtcNow().AddSeconds(inSeconds).Ticks()});
    Save(std::move(entries));
}

void Cancel(int identifier) {
    std::vector<Entry> entries = Load();
    // Leaves the file alone when nothing was removed.
    if (Drop(entries, identifier)) Save(std::move(entries));
}

std::optional<Notification> LastResponded() {
    return *responded;
}

std::vector<Pending> List() {
    std::vector<Pending> list;
    for (const Entry& entry : Load()) list.push_back({entry.Content(), entry.SecondsLeft()});
    return list;
}

bool Respond(int identifier) {
    std::vector<Entry> entries = Load();
    for (Entry& entry : entries) {
        // An entry that is still to come cannot be tapped.
        if (entry.identifier != identifier || entry.SecondsLeft() > 0) continue;
        entry.tapped = true;
        Save(entries);
        return true;
    }
    return false;
}

}  // namespace device::LocalNotifications
