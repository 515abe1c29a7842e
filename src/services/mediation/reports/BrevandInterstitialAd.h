/*
 * Declares the interstitial's placement record, whose public methods follow the advert from
 * refresh to close and whose private ones update, log and send it.
 */
#pragma once

#include "services/mediation/reports/PlacementRecord.h"

namespace BrevandGames::Advertisements {

/// The current interstitial's record. ShowCalled, VideoFailedToPlay and VideoClosed send it as a placement event.
class BrevandInterstitialAd : public PlacementRecord {
public:
    enum class InterstitialAdSource { InLevel, LevelComplete, LevelFail, Restart, InMeta, InSideLoop, Other };
    // The position is what gets sent: Success is 0, LoadFailed 1 and ShowFailed 2, while -1 means
    // no result yet. Reordering would change the meaning of reported numbers.
    enum class InterstitialAdResult { Success, LoadFailed, ShowFailed };

    void RefreshAd();
    void ShowCalled(InterstitialAdSource source);
    void VideoAdReady(const Ilrd& ilrd);
    void VideoFailedToLoad();
    void VideoShown();
    void VideoFailedToPlay();
    void VideoClosed();
    void Impression();

private:
    void Change(std::string_view operation, std::string_view eventType, InterstitialAdResult result);
    void Trace(std::string_view operation) const;
    void Fire() const;
};

}  // namespace BrevandGames::Advertisements
