/*
 * Declares the rewarded advert's placement record, which adds a category and an item to the fields
 * it shares with other full-screen adverts.
 */
#pragma once

#include "services/mediation/reports/PlacementRecord.h"

namespace BrevandGames::Advertisements {

enum class BVRewardedAdResult { Failed, Skipped, Finished };

/// The current rewarded advert's record. ShowTapped, VideoFailedToPlay and VideoSkipped send it as a placement event.
class BrevandRewardedAd : public PlacementRecord {
public:
    // Category and source are stored and sent by their names here, so renaming a value changes
    // what is reported.
    enum class RewardedAdCategory { Upgrade, Cosmetic, Booster, Income, Gatcha, Level, Other };
    enum class RewardedAdSource { NormalLevel, Shop, SpecialLevel, Meta, IapStore, LiveEvent, Other };
    // Sent as a number, unlike the two enums above, so the order matters: ShowFailed goes out as
    // 2.
    enum class RewardedAdResult { Success, LoadFailed, ShowFailed };

    void RefreshAd();
    void ShowTapped(RewardedAdCategory category, RewardedAdSource source, std::string item);
    void VideoShown(const Ilrd& ilrd);
    void VideoFailedToPlay();
    void VideoSkipped();
    void Impression();

    // Empty after a refresh until ShowTapped fills it. The reference shows later changes to the
    // record, so copy the text to keep it.
    const std::string& Category() const { return _category; }
    const std::string& Item() const { return _item; }

private:
    void Change(std::string_view operation, std::string_view eventType, RewardedAdResult result);
    void Trace(std::string_view operation) const;
    void Fire() const;

    std::string _category;
    std::string _item;
};

}  // namespace BrevandGames::Advertisements
