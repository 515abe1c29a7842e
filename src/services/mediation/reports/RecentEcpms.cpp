/*
 * Remembers the eCPMs of recently shown adverts in two lists, one for rewarded and one for the
 * rest, and keeps them in a file. Load should come before the first TrackShownEcpm, because
 * tracking rewrites the whole file from memory. Readers see only the newest values, as many as the
 * remote window size allows.
 */
#include "services/mediation/reports/RecentEcpms.h"

#include <numeric>
#include <utility>

#include "engine/core/Paths.h"
#include "services/mediation/Common.h"
#include "services/mediation/reports/Ilrd.h"

namespace BrevandGames::Advertisements {
namespace {

struct RecentEcpmSnapshot {
    std::vector<double> interstitialEcpms, rewardedEcpms;
    JSON_MEMBERS(interstitialEcpms, rewardedEcpms)
};

// Takes the newest values from the end: {1, 2, 3, 4} with a count of 3 gives {2, 3, 4}. A shorter
// list comes back whole.
std::vector<double> Last(const std::vector<double>& list, int count) {
    return {list.end() - std::min(count, Count(list)), list.end()};
}

void Restore(std::vector<double>& list, std::vector<double> saved) {
    // The file's values are checked again by the same rule as new ones. A list that already holds
    // values is not overwritten.
    std::erase_if(saved, [](double ecpm) { return !RecentEcpms::IsValid(ecpm); });
    if (list.empty()) list = Last(saved, RecentEcpms::MaxRecentEcpmCount);
}

}  // namespace

int RecentEcpms::GetRecentEcpmWindowSize() {
    // A remote value of 0 becomes 1 and 50 becomes 20, so the window is never empty for want of
    // size.
    return std::clamp(Remote().GetInt("pallux_recent_shown_ecpm_count", 3), 1, MaxRecentEcpmCount);
}

std::vector<double> RecentEcpms::GetRecentEcpmWindow(const std::vector<double>& list) {
    return Last(list, GetRecentEcpmWindowSize());
}

void RecentEcpms::Load() {
    // The flag is set even when there is no file, so each object tries only once.
    if (std::exchange(_recentEcpmsLoaded, true) || !SdkUtils::IsFileExists(RecentEcpmsFileName)) return;
    try {
        const auto saved = FromJson<RecentEcpmSnapshot>(SdkUtils::ReadFromFile(RecentEcpmsFileName).value_or(""));
        if (!saved) return;
        Restore(_recentShownInterstitialEcpms, saved->interstitialEcpms);
        Restore(_recentShownRewardedEcpms, saved->rewardedEcpms);
    } catch (const JsonError& error) {
        logs::Events.Error("Failed to load persisted recent ecpms: {}", error.what());
        // Removing the unreadable file keeps the next run from failing on it again.
        SdkUtils::DeleteFile(RecentEcpmsFileName);
    }
}

void RecentEcpms::TrackShownEcpm(AdFormat format, double ecpm) {
    // Zero, negative, NaN and over-limit values are dropped without touching the list or the file.
    if (!IsValid(ecpm)) return;
    auto& list = format == AdFormat::Rewarded ? _recentShownRewardedEcpms : _recentShownInterstitialEcpms;
    list.push_back(ecpm);
    list = GetRecentEcpmWindow(list);

    const RecentEcpmSnapshot snapshot{_recentShownInterstitialEcpms, _recentShownRewardedEcpms};
    if (!Paths::WriteFile(Paths::Data() / RecentEcpmsFileName, ToJson(snapshot))) {
        logs::Events.Error("Failed to persist recent ecpms: the file cannot be written");
    }
}

void RecentEcpms::ApplyRecentEcpms(Ilrd& ilrd) const {
    if (!_recentShownInterstitialEcpms.empty()) {
        ilrd.recentInterstitialEcpms = GetRecentEcpmWindow(_recentShownInterstitialEcpms);
    }
    if (!_recentShownRewardedEcpms.empty()) ilrd.recentRewardedEcpms = GetRecentEcpmWindow(_recentShownRewardedEcpms);
}

double RecentEcpms::GetRecentRewardedEcpmAverage() const {
    const std::vector<double> window = GetRecentEcpmWindow(_recentShownRewardedEcpms);
    // The check for an empty window avoids dividing by zero. A window of {2, 4, 6} gives 4.
    return window.empty() ? 0 : std::accumulate(window.begin(), window.end(), 0.0) / Count(window);
}

}  // namespace BrevandGames::Advertisements
