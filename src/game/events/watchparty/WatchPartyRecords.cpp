/*
 * Repairs the watch party's configuration after it is read and turns it into the plain lists that
 * the schedule and the ladder use. Clamp brings numbers into range and drops null entries;
 * Schedule and Steps then return copies without nulls. The player's record is tied to the shared
 * JSON reading and default text at the end.
 */
#include "game/events/watchparty/WatchPartyRecords.h"

#include <algorithm>

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {
namespace {

constexpr int MaxRemainingDays = 30;

/// Walked from the last entry to the first, as the record is repaired.
template <class T>
void DropNulls(std::optional<std::vector<std::optional<T>>>& list) {
    // A missing list becomes an empty one, which lets the Clamp methods dereference it straight
    // afterwards.
    if (!list) list = std::vector<std::optional<T>>();
    for (size_t i = list->size(); i-- > 0;) {
        // Erasing shifts only the entries behind this one, and those have already been looked at.
        if (!(*list)[i]) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void WatchPartyStep::Clamp() {
    // A step of 0 or less would count as reached before any advert was watched.
    requiredAdWatchCount = std::max(requiredAdWatchCount, 1);
    DropNulls(rewards);
    for (std::optional<ShopGood>& good : *rewards) good->Clamp();
}

std::vector<ShopGood> WatchPartyStep::Goods() const {
    return engine::WithoutNulls(rewards);
}

void WatchPartyRemoteConfig::Clamp() {
    unlockLevel = std::max(unlockLevel, 1);
    if (maxAllowedRemainingDays > MaxRemainingDays) maxAllowedRemainingDays = MaxRemainingDays;
    // Together with the line above this gives 1 to 30: 45 becomes 30, while 0 and -5 become 1.
    if (maxAllowedRemainingDays < 2) maxAllowedRemainingDays = 1;
    DropNulls(occurrences);
    DropNulls(steps);
    // Dereferencing each step relies on the nulls having just been dropped.
    for (std::optional<WatchPartyStep>& step : *steps) step->Clamp();
}

WeeklyScheduleSettings WatchPartyRemoteConfig::Schedule() const {
    WeeklyScheduleSettings settings{enabled, unlockLevel, maxAllowedRemainingDays, {}};
    // Without a list the settings still carry the switch, the level and the day limit, with no
    // occurrences.
    if (!occurrences) return settings;
    for (const std::optional<Occurrence>& occurrence : *occurrences) {
        if (!occurrence) continue;
        WeeklyOccurrence weekly{occurrence->dayOfWeekUtc, occurrence->hourUtc, occurrence->durationSeconds,
                                occurrence->cooldownSeconds};
        // Occurrences are clamped here, on the converted copy; the configuration's own Clamp only
        // removes their nulls.
        weekly.Clamp();
        settings.occurrences.push_back(weekly);
    }
    return settings;
}

std::vector<WatchPartyStep> WatchPartyRemoteConfig::Steps() const {
    return engine::WithoutNulls(steps);
}

std::string WatchPartyPlayerData::JsonDefault() {
    return RecordJson(Default(), "[WatchPartyPlayerData] Error during serialize: ");
}

template <>
std::string PlayerData::RecordDefault<WatchPartyPlayerData>() {
    return WatchPartyPlayerData::JsonDefault();
}

Reading PlayerData::Reads::WatchPartyPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<WatchPartyPlayerData>(text, rewritten);
}

}  // namespace vintral
