#pragma once

#include "game/offers/screens/OfferPopUp.h"

namespace vintral {

/// The timed offer's popup.
class TimedOfferSystemPopUp final : public OfferPopUp {
public:
    /// A purchase has closed the popup; the manager chooses what comes next.
    static inline Event<> OnCloseAfterBuy;

    static Ref<TimedOfferSystemPopUp> Build(Node& parent);

    /// "2d 5h": months and days, days and hours, hours and minutes, or minutes and seconds.
    static std::string RemainingText(TimeSpan remaining);

private:
    void OnStart() override;
    const OfferShelf* Shelf() const override;
    std::string CountdownText() override;
    std::string_view AnalyticsType() const override { return "timedOffer_popUp"; }
    void MarkSeen() override;
    void BuyProduct() override;
};

}  // namespace vintral
