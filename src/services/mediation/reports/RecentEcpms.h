#pragma once

#include "services/mediation/sdk/IMediationSdk.h"

namespace BrevandGames::Advertisements {

struct Ilrd;

/// What the last few adverts of each full-screen format paid, kept across runs.
class RecentEcpms {
public:
    static constexpr int MaxRecentEcpmCount = 20;
    static constexpr double MaxValidEcpm = 10000.0;
    static constexpr std::string_view RecentEcpmsFileName = "recent_shown_ecpms";

    static bool IsValid(double ecpm) { return ecpm > 0 && ecpm <= MaxValidEcpm; }
    static int GetRecentEcpmWindowSize();

    /// Reads the file, the first time.
    void Load();
    void TrackShownEcpm(mediation::AdFormat format, double ecpm);
    void ApplyRecentEcpms(Ilrd& ilrd) const;
    /// 0 when none has been shown.
    double GetRecentRewardedEcpmAverage() const;

private:
    static std::vector<double> GetRecentEcpmWindow(const std::vector<double>& list);

    /// Oldest first.
    std::vector<double> _recentShownInterstitialEcpms, _recentShownRewardedEcpms;
    bool _recentEcpmsLoaded = false;
};

}  // namespace BrevandGames::Advertisements
