/*
 * Decides which season is active and brings the saved progress in line with it. Server time picks
 * a season from the configured windows; without it, the window stored at the last activation may
 * be continued. An instance key tells one run of a season from another, and a changed key ends the
 * held season, wipes progress and starts afresh. The star lookup, card pool and badges are then
 * derived from the outcome.
 */
#include "game/collection/CollectionAnalyticsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/draw/CollectionPoolManager.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral::CollectionSystem {
namespace {

/// The window of a season or of a schedule entry, when it holds that time.
template <class Timed>
std::optional<SeasonWindow> WindowAt(DateTime time, const Timed& timed) {
    const auto window = CollectionSystemUtilities::TryParseWindow(timed.startTime, timed.endTime);
    // An unreadable window counts the same as one that does not hold the time.
    return window && window->Contains(time) ? window : std::nullopt;
}

}  // namespace

DateTime CollectionManager::GetCurrentUtc() {
    return ServerTimeProvider::UtcNowOrDevice();
}

std::string CollectionManager::OwnWindowKey(int seasonId) {
    // Season 7 in its own window gets S7, while a scheduled run gets SCH7@ and its start time. A
    // second scheduled run with another start is therefore a new season to CalculateSeasonState.
    return fmt::format("S{}", seasonId);
}

std::string CollectionManager::ActiveSeasonText() const {
    return _activeSeason ? std::to_string(_activeSeason->seasonId) : "null";
}

const CollectionThemeSO* CollectionManager::GetActiveTheme() const {
    return _activeSeason ? GetThemeById(_activeSeason->themeId) : nullptr;
}

const CollectionThemeSO* CollectionManager::GetThemeById(std::string_view themeId) const {
    if (themeId.empty()) return nullptr;
    const CollectionThemeSO* theme = themeRegistry.Find(themeId);
    if (!theme) Log::Warning("[CollectionManager] No bundled theme matches themeId '{}'.", themeId);
    return theme;
}

std::string CollectionManager::ResolveCollectionName(const SeasonDefinition* season,
                                                     const CollectionThemeSO* theme) const {
    std::string name = season ? season->displayName : "";
    if (name.empty() && theme) name = theme->themeName;
    if (name.empty()) name = fmt::format("Collection {}", season ? season->seasonId : 0);
    // The display name wins over the theme name, and the number is the last resort. Season 7 with
    // neither is Collection 7, and Grand Collection 7 from round 1 on.
    return _playerData.currentCompletionRound > 0 ? "Grand " + name : name;
}

// The order matters. The season must be resolved before its state is compared, and a reset empties
// the pool that EnsurePool then fills. RegisterBadges grants badges for rounds below the current
// one, so running it before the reset would apply the old season's round to the new season's
// badges.
void CollectionManager::RefreshActiveSeasonIfStale() {
    if (!IsEnabled()) return;
    ResolveActiveSeason();
    RebuildStarLookup();
    CalculateSeasonState();
    EnsurePool();
    RegisterBadges();
    SavePlayerData();
}

void CollectionManager::ResolveActiveSeason() {
    // Everything is cleared first, because the ways below set these only on success.
    _activeSeason = nullptr;
    _activeWindow = {};
    _activeInstanceKey.clear();
    _serverTimeBlocked = _activeSeasonThemeMissing = false;
    if (const std::optional<DateTime> now = ServerTimeProvider::TryGetServerUtcNow()) {
        ResolveByServerTime(*now);
    } else {
        ResumeStoredWindow();
    }
}

void CollectionManager::ResolveByServerTime(DateTime now) {
    for (const SeasonDefinition& season : _remoteConfig.seasons) {
        // A season's own window wins over the schedule, and the first match ends the search.
        if (const auto window = WindowAt(now, season)) return Activate(season, *window, OwnWindowKey(season.seasonId));
    }
    if (!_remoteConfig.isScheduleEnabled) return;
    for (const ScheduleEntry& entry : _remoteConfig.scheduledSeasons) {
        const auto window = WindowAt(now, entry);
        if (!window) continue;
        if (const SeasonDefinition* season = _remoteConfig.FindSeason(entry.seasonId)) {
            Activate(*season, *window, fmt::format("SCH{}@{}", entry.seasonId, entry.startTime));
        }
        // The first entry that holds the time decides, even if its season is not configured. Later
        // overlapping entries are not tried.
        return;
    }
}

/// The device's clock can keep a season going, but never starts or ends one.
void CollectionManager::ResumeStoredWindow() {
    const SeasonWindow stored{DateTime(_playerData.activeWindowStartTicks, DateKind::Utc),
                              DateTime(_playerData.activeWindowEndTicks, DateKind::Utc)};
    const SeasonDefinition* season = _remoteConfig.FindSeason(_playerData.currentSeasonId);
    if (season && stored.Contains(DateTime::UtcNow())) {
        // The stored key is reused, so CalculateSeasonState sees the same run and keeps the
        // progress.
        Activate(*season, stored, _playerData.currentScheduledSeasonKey.value_or(""));
    }
    // Tells CalculateSeasonState that the missing season is due to missing server time, so that
    // the progress is not wiped.
    _serverTimeBlocked = !_activeSeason;
}

void CollectionManager::Activate(const SeasonDefinition& season, SeasonWindow window, std::string instanceKey) {
    _activeSeasonThemeMissing = !themeRegistry.Find(season.themeId);
    if (_activeSeasonThemeMissing) return;
    // A pointer to the configured season, not a copy: it holds only while that object stays in
    // place.
    _activeSeason = &season;
    _activeWindow = window;
    _activeInstanceKey = std::move(instanceKey);
    // Stored for ResumeStoredWindow, which depends on them when server time is missing.
    _playerData.activeWindowStartTicks = window.start.Ticks();
    _playerData.activeWindowEndTicks = window.end.Ticks();
}

void CollectionManager::CalculateSeasonState() {
    const int heldId = _playerData.currentSeasonId;
    const SeasonDefinition* held = _remoteConfig.FindSeason(heldId);
    if (!_activeSeason) {
        // Without an active season, progress is cleared only if time was not the obstacle and a
        // season was held.
        if (_serverTimeBlocked || heldId <= 0) return;
        if (held) EndHeldSeason(*held);
        return ClearSeasonState();
    }
    // The key is compared rather than the season id, so a repeat of the same season also resets.
    if (_playerData.currentScheduledSeasonKey == _activeInstanceKey) return;

    Log::Info("[CollectionManager] Season changed: {} → {}. Resetting progress.", heldId, _activeSeason->seasonId);
    if (held) {
        // The held season is reported before the reset, while its progress and id are still in the
        // player data.
        EndHeldSeason(*held);
    } else if (heldId > 0) {
        Log::Warning("[CollectionManager] Old season {} not in RC; collection_season_ended(Analytics Event) skipped.",
                     heldId);
    }
    ResetSeason();
    CollectionAnalyticsManager::TrackSeasonStarted();
}

/// The season is active again for a moment, because the report and the name are read from the active one.
void CollectionManager::EndHeldSeason(const SeasonDefinition& season) {
    // The current pointer may be null here, when a season ends and none follows. It is put back
    // below either way.
    const SeasonDefinition* present = std::exchange(_activeSeason, &season);
    CollectionAnalyticsManager::TrackSeasonEnded();
    _playerData.endedSeasonInfo = EndedSeasonInfo{CollectionName(), season.themeId};
    _activeSeason = present;
}

// Needs an active season. The window ticks are left alone, because Activate has already stored the
// new ones.
void CollectionManager::ResetSeason() {
    ClearProgress();
    _playerData.currentSeasonId = _activeSeason->seasonId;
    _playerData.currentScheduledSeasonKey = _activeInstanceKey;
    _playerData.hasPendingSeasonStart = true;
}

void CollectionManager::ClearSeasonState() {
    ClearProgress();
    _playerData.currentSeasonId = CollectionPlayerData::NoSeason;
    _playerData.currentScheduledSeasonKey.reset();
    _playerData.activeWindowStartTicks = _playerData.activeWindowEndTicks = 0;
    _playerData.hasPendingSeasonStart = false;
}

// Pack inventory, collected badges and the lifetime completion count are left out, so they outlast
// the season.
void CollectionManager::ClearProgress() {
    _playerData.currentCompletionRound = 0;
    _playerData.ownedCards.clear();
    _playerData.pool.clear();
    _playerData.packHistory.clear();
    _playerData.starCount = _playerData.previousRoundStarCount = 0;
}

void CollectionManager::RebuildStarLookup() {
    _cardStarLookup.clear();
    if (!_activeSeason) return;
    for (const CardDefinition& card : _activeSeason->cards) {
        if (!card.id.empty()) _cardStarLookup[card.id] = card.star;
    }
}

void CollectionManager::EnsurePool() {
    // A pool that still has entries is kept, so a refresh in the middle of a round does not
    // rebuild it.
    if (!_activeSeason || !_playerData.pool.empty()) return;
    _playerData.pool = CollectionPoolManager::BuildPool(_activeSeason->cards, _playerData.currentCompletionRound);
    Log::Info("[CollectionManager] Pool built. season={}, round={}, entries={}", _activeSeason->seasonId,
              _playerData.currentCompletionRound, Count(_playerData.pool));
}

}  // namespace vintral::CollectionSystem
